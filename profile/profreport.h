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
// Reports held: from Profile_Hold_Reports on, a report is kept (and is the
// last report) but not written, until Profile_Release_Reports writes the
// held lines (write non-zero) or drops them. A caller that says the failure
// in a line of its own, which carries Profile_Last_Report (the batch run's
// refusal of a run whose FE road failed for the environment), holds the
// lines of the steps so that the user reads the reason once.
void Profile_Hold_Reports(void);
void Profile_Release_Reports(int write);

#endif
