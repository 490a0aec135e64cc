// profreport.h - the one line on standard error by which the profile modules
// report a refusal or failure: "SOURCE: FILE: REASON" (without a file
// "SOURCE: REASON"). The reason is CP850 text from a printf format and reaches
// the terminal in its character set; the file name goes out as the file system
// holds it.
#ifndef KX_PROFILE_PROFREPORT_H
#define KX_PROFILE_PROFREPORT_H

void Profile_Report(const char* source, const char* file, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

#endif
