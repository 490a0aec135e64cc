// qub_files.h - copying, replacing, removing and finding files (qub_files.cpp).
#ifndef KX_PLATFORM_QUB_FILES_H
#define KX_PLATFORM_QUB_FILES_H

#include <cstdio>

// Copies a file; with flag non-zero an existing target is kept and the copy fails.
// The copy is written to a temporary file beside the target and renamed, so the
// target is either the old file or the whole copy. Non-zero on success.
int QUBCopyFile(const char* source, const char* target, int flag);

// Replacing a file whole: QUBOpenReplacement opens a new temporary file beside
// path (its name, at most size bytes, goes to temporary) with the permission
// bits of path (a new file, or a path that is no regular file: 0666 less the
// umask). QUBCloseReplacement closes it and, with commit non-zero and every byte
// written and synced, renames it over path (1): a symbolic link at path is
// replaced, its target untouched. Otherwise it removes it and path stays as it
// was (0). Both keep errno of the failure. A device node, FIFO or socket at
// path is never replaced: both refuse it with errno EPERM (QUBSpecialFile).
FILE* QUBOpenReplacement(const char* path, char* temporary, int size);
int   QUBCloseReplacement(FILE* file, const char* temporary, const char* path, int commit);

// Removes a file (not a directory); non-zero on success. The flag is accepted
// and not evaluated.
int QUBRemoveFile(const char* path, int flag);

// Directory search with the wildcards * and ? in the last path component,
// matched without regard to case ("*.*" matches every name). FindFirstFile finds
// regular files, FindFirstDirectory directories other than "." and "..". After a
// successful first search the record must be ended with DOSFindClose; after a
// failed one DOSFindClose does nothing.
struct DOS_Find_Record {
    char  name[261];   // name of the entry found, without its directory
    int   is_directory;
    void* search;      // state of the running search (owned by the layer)
};
int  DOSFindFirstFile(const char* pattern, DOS_Find_Record* record);      // 1 found, 0 none
int  DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record); // 1 found, 0 none
int  DOSFindNext(DOS_Find_Record* record);                                // 1 found, 0 none
void DOSFindClose(DOS_Find_Record* record);

#endif
