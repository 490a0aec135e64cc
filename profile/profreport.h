// profreport.h - the one line on standard error by which the profile modules
// report a refusal or failure: "SOURCE: FILE: REASON" (without a file
// "SOURCE: REASON"). The reason is CP850 text from a printf format and reaches
// the terminal in its character set; the file name goes out as the file system
// holds it.
#ifndef KX_PROFILE_PROFREPORT_H
#define KX_PROFILE_PROFREPORT_H

void Profile_Report(const char* source, const char* file, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The last line reported, without its source ("FILE: REASON", or "REASON"),
// CP850; "" when none was reported since the last Profile_Forget_Report. A
// caller that must show the failure of a step on the screen as well (the FEM
// road behind the results page) takes it from here.
const char* Profile_Last_Report(void);
void        Profile_Forget_Report(void);

#endif
