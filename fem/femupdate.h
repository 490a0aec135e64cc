// femupdate.h - keeping the position's section object file and its FEM
// results in step with the profile: when the profile changed since the last
// call (or force is set), the section object file is written anew and the FEM
// road runs on it.
#ifndef KX_FEM_FEMUPDATE_H
#define KX_FEM_FEMUPDATE_H

struct Profile_Record;

// 0 when the FEM result file of the profile's section is there (run now or
// by an earlier call for the same profile and file), else the code of the
// road (femrun.h) or 1 when no section object file could be written. A
// failure leaves the files as they were: the result file is read only where
// its section mark agrees with the section object file (femmark.h).
int Profile_Update_FEM_Model(Profile_Record* profile, int force);
// Forgets the remembered profile, so that the next call counts as a change.
void Profile_Forget_FEM_Model(void);
// Why the last call failed, as its step said on standard error ("FILE:
// REASON"), also when the call answered the remembered code of an earlier
// run; "" when it did not fail.
const char* Profile_FEM_Model_Failure(void);
// 1 when that failure was a fault of the environment (a file of the road not
// written or read, the solver missing or not run), not of the section.
int Profile_FEM_Model_Environment_Fault(void);

#endif
