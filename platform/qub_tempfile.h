// qub_tempfile.h - unique temporary files (qub_tempfile.cpp).
#ifndef KX_PLATFORM_QUB_TEMPFILE_H
#define KX_PLATFORM_QUB_TEMPFILE_H

// Unique temporary file in the process's private directory (mode 0700) below
// the directory dir (null or empty: TEMP, else /tmp). The file is created
// with O_EXCL and stays on disk; its full path goes to out (size bytes).
// Result: an open descriptor (close-on-exec), or -1 (no file is left behind when
// the path does not fit out or prefix holds a '/'). The private directory is
// made once per dir and removed at exit when it is empty.
int QUBCreateTempFile(const char* dir, const char* prefix, char* out, int size);

#endif
