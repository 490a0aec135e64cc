// qub_files.h - copying, replacing, removing and finding files (qub_files.cpp).
#ifndef KX_PLATFORM_QUB_FILES_H
#define KX_PLATFORM_QUB_FILES_H

#include <cerrno>
#include <cstdio>

// Opening a file the program reads (or copies): only a regular file. A FIFO at
// the name would hold a plain open() until some writer came, a device or a
// socket is no file of the program. The name is looked at first, so that a
// device is never opened at all; then the file is opened without waiting
// (O_NONBLOCK, cleared again for the reader) and judged on the open
// descriptor, so that a name swapped in between changes nothing. A folder is
// refused with errno EISDIR, a device node, FIFO or socket with QUB_ENOTFILE
// (QUBErrorText: "ist ein Gerät, eine FIFO oder ein Socket"); a name that is
// not there keeps ENOENT. QUBOpenFileDescriptor takes the flags of open()
// (O_CLOEXEC is added; a creating mode makes a missing file a new regular
// one) and answers the descriptor or -1; QUBOpenFile takes the modes of
// fopen() ("r", "rb", "r+", "a+", ...) and answers the stream or nullptr.
// A file opened for writing in place (any write, create, truncate or append
// flag or mode) is never opened through a symbolic link: a link at its name
// is refused with errno QUB_ELINK (QUBErrorText: "ist eine symbolische
// Verknüpfung ..."), its target untouched; a file read is found through one.
// QUBOpenFileDescriptor is the one open of every file written in place (a
// lock, a marker, a log, a setting, a file the user names): it writes only a
// file this program made, one new by exclusive creation (O_EXCL; with O_CREAT
// alone a missing file is made so) or a regular file with one name. A file
// with a second name (a hard link) is refused with errno QUB_ESECONDNAME
// (QUBErrorText: "hat einen zweiten Namen ..."), every byte of it kept: the
// open never truncates, O_TRUNC cuts the file only after it is judged.
enum { QUB_ENOTFILE = ENODEV, QUB_ELINK = EMLINK, QUB_ESECONDNAME = ENOTUNIQ };
int   QUBOpenFileDescriptor(const char* path, int flags, int mode);
FILE* QUBOpenFile(const char* path, const char* mode);

// Copies a file; with flag non-zero an existing target is kept and the copy fails.
// The copy is written to a temporary file beside the target and renamed, so the
// target is either the old file or the whole copy. Non-zero on success. The
// source is opened by QUBOpenFileDescriptor: a folder, FIFO, device or socket
// is refused (errno EISDIR, QUB_ENOTFILE) before anything is written.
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
