// nadnorm.h - standard designations, literature and the program version text.
// Texts returned here lie in static buffers of the module, valid until the
// next call of the same operation.
#ifndef KX_NAD_NADNORM_H
#define KX_NAD_NADNORM_H

// The version text of the program directory dir below EXEC (file
// "$EXEC/dir/VERSION"), or null when EXEC is not set or the file cannot be
// read. An empty text means there is no version to print.
const char* Read_Version_File(const char* dir);

#endif
