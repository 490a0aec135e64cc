// version_file.h - the version text of a program directory, printed in the
// head of the print list. The text lies in a static buffer of the module,
// valid until the next call.
#ifndef KX_KTOOLS_VERSION_FILE_H
#define KX_KTOOLS_VERSION_FILE_H

// The version text of the program directory dir below EXEC (file
// "$EXEC/dir/VERSION"), or null when EXEC is not set or the file cannot be
// read. An empty text means there is no version to print.
const char* Read_Version_File(const char* dir);

#endif
