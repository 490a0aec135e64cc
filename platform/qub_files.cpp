// qub_files.cpp - file copy, removal and the directory search of the environment.
// A copy is written to a temporary file in the target's directory and renamed
// over the target, so a target is always either its old self or the whole copy;
// a replacement that the program writes itself goes the same way.
// The directory search owns one state record per running search (hung on the
// caller's DOS_Find_Record until DOSFindClose); its patterns come from a platform
// whose file names ignore case, so the wildcards match without regard to case.
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// --- Opening a file to read -------------------------------------------------

// EISDIR for a folder, QUB_ENOTFILE for any other kind than a regular file, 0
// for a regular file.
static int _Not_A_File(mode_t mode)
{
    if (S_ISREG(mode)) return 0;
    return S_ISDIR(mode) ? EISDIR : QUB_ENOTFILE;
}

// The descriptor judged by its open file: a regular file, blocking again.
// -1 with errno (the descriptor closed) for any other kind.
static int _Take_Regular(int fd)
{
    struct stat info;
    const int kind = fstat(fd, &info) != 0 ? errno : _Not_A_File(info.st_mode);
    const int status = kind ? -1 : fcntl(fd, F_GETFL);
    if (kind || status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = kind ? kind : errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// The reason an open that failed gives: a link that came in between
// (O_NOFOLLOW's ELOOP) is QUB_ELINK; a socket answers ENXIO, a device
// without its driver ENODEV: told by their kind like the others.
static int _Open_Error(const char* path, int error, bool writing)
{
    struct stat info;
    if (writing && error == ELOOP && lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) return QUB_ELINK;
    return stat(path, &info) == 0 && _Not_A_File(info.st_mode) ? _Not_A_File(info.st_mode) : error;
}

// A file written in place is one this program made: either new, by
// exclusive creation (O_EXCL), or a regular file with one name. A file with
// a second name (a hard link at the name of a lock, a marker or a log) is
// another file the user keeps: opened to be written, truncated or appended
// to it would change that file under its other name. The open itself never
// truncates: the file is judged on the open descriptor first, and only then
// cut to nothing (O_TRUNC), so that a refused file keeps every byte.
static int _Open_In_Place(const char* path, int flags, int mode)
{
    const int common = (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;
    for (int attempt = 0; attempt < 8; attempt++) {
        if (flags & O_CREAT) {
            const int fd = open(path, common | O_CREAT | O_EXCL, mode);
            if (fd >= 0) return _Take_Regular(fd);
            if (errno != EEXIST || (flags & O_EXCL)) return -1;
        }
        const int fd = open(path, common, 0);
        if (fd < 0 && errno == ENOENT && (flags & O_CREAT)) continue;   // removed in between: made anew
        if (fd < 0) return -1;
        if (_Take_Regular(fd) < 0) return -1;
        struct stat info;
        int error = fstat(fd, &info) != 0 ? errno : info.st_nlink != 1 ? QUB_ESECONDNAME : 0;
        if (!error && (flags & O_TRUNC) && ftruncate(fd, 0) != 0) error = errno;
        if (!error) return fd;
        close(fd);
        errno = error;
        return -1;
    }
    errno = EAGAIN;   // eight removals in between: others come and go at the name
    return -1;
}

int QUBOpenFileDescriptor(const char* path, int flags, int mode)
{
    if (!path || !*path) {
        errno = EINVAL;
        return -1;
    }
    // A file opened to be written in place is never reached through a
    // symbolic link: the write would change the link's target (any file the
    // user may write) or make one where the link dangles. The name is looked
    // at first, and O_NOFOLLOW holds against a link swapped in after.
    const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND)) != 0;
    struct stat info;
    if (writing && lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) {
        errno = QUB_ELINK;
        return -1;
    }
    if (stat(path, &info) == 0 && _Not_A_File(info.st_mode)) {
        errno = _Not_A_File(info.st_mode);
        return -1;
    }
    const int fd = writing ? _Open_In_Place(path, flags, mode) : open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        errno = _Open_Error(path, errno, writing);
        return -1;
    }
    return writing ? fd : _Take_Regular(fd);
}

FILE* QUBOpenFile(const char* path, const char* mode)
{
    if (!mode || !*mode) {
        errno = EINVAL;
        return nullptr;
    }
    const bool both = strchr(mode, '+') != nullptr;
    int flags = both ? O_RDWR : O_RDONLY;
    if (mode[0] == 'w') flags = (both ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
    else if (mode[0] == 'a') flags = (both ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
    else if (mode[0] != 'r') {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = QUBOpenFileDescriptor(path, flags, 0666);
    if (fd < 0) return nullptr;
    FILE* stream = fdopen(fd, mode);
    if (!stream) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return stream;
}

// --- Copy and removal -------------------------------------------------------

static bool _Write_All(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= (size_t)written;
    }
    return true;
}

static bool _Copy_Contents(int from, int to)
{
    char block[65536];
    for (;;) {
        ssize_t got = read(from, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!_Write_All(to, block, (size_t)got)) return false;
    }
}

// Puts the finished copy in place. Keeping an existing target relies on link(),
// which refuses an existing name atomically; file systems without hard links
// fall back to a test before the rename.
static bool _Install_Copy(const std::string& temporary, const char* target, bool keep_existing)
{
    if (!keep_existing) return rename(temporary.c_str(), target) == 0;
    if (link(temporary.c_str(), target) == 0) {
        unlink(temporary.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    struct stat info;
    if (lstat(target, &info) == 0) return false;
    return rename(temporary.c_str(), target) == 0;
}

static std::string _Directory_Of(const char* path)
{
    const char* slash = strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    return std::string(path, (size_t)(slash - path));
}

int QUBCopyFile(const char* source, const char* target, int flag)
{
    // Every failure leaves its reason in errno: a caller names it.
    if (!source || !*source || !target || !*target) {
        errno = EINVAL;
        return 0;
    }
    struct stat info;
    if (flag && lstat(target, &info) == 0) {
        errno = EEXIST;
        return 0;
    }
    int from = QUBOpenFileDescriptor(source, O_RDONLY, 0);
    if (from < 0) return 0;
    if (fstat(from, &info) != 0) {
        const int error = errno;
        close(from);
        errno = error;
        return 0;
    }
    std::string temporary = _Directory_Of(target) + "/" + QUBTemporaryPattern(".qubcopy-");
    int to = mkostemp(&temporary[0], O_CLOEXEC);
    if (to < 0) {
        const int error = errno;
        close(from);
        errno = error;
        return 0;
    }
    bool ok = _Copy_Contents(from, to) && fchmod(to, info.st_mode & 0777) == 0;
    int error = ok ? 0 : errno;
    close(from);
    if (close(to) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !_Install_Copy(temporary, target, flag != 0)) {
        ok = false;
        error = errno == 0 ? EEXIST : errno;   // a kept target refused by the test
    }
    if (!ok) {
        unlink(temporary.c_str());
        errno = error;
    }
    return ok ? 1 : 0;
}

// --- Replacing a file whole ---------------------------------------------------

// The mode a new file gets: 0666 less the process's umask.
static mode_t _New_File_Mode(void)
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

FILE* QUBOpenReplacement(const char* path, char* temporary, int size)
{
    if (!path || !*path || !temporary || size < 1) {
        errno = EINVAL;
        return nullptr;
    }
    if (QUBSpecialFile(path)) {
        errno = EPERM;
        return nullptr;
    }
    std::string name = _Directory_Of(path) + "/" + QUBTemporaryPattern(".qubnew-");
    if (name.size() >= (size_t)size) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    int fd = mkostemp(&name[0], O_CLOEXEC);
    if (fd < 0) return nullptr;
    // The mode of the file that is replaced; a symbolic link lends none, since
    // the replacement takes the link's place and never touches its target.
    struct stat info;
    const bool regular = lstat(path, &info) == 0 && S_ISREG(info.st_mode);
    FILE* file = fchmod(fd, regular ? info.st_mode & 0777 : _New_File_Mode()) == 0
                     ? fdopen(fd, "w") : nullptr;
    if (!file) {
        int error = errno;
        close(fd);
        unlink(name.c_str());
        errno = error;
        return nullptr;
    }
    memcpy(temporary, name.c_str(), name.size() + 1);
    return file;
}

int QUBCloseReplacement(FILE* file, const char* temporary, const char* path, int commit)
{
    if (!file) return 0;
    const int finished = QUBFinishReplacement(file, commit);
    return QUBInstallReplacement(temporary, path, finished);
}

int QUBRemoveFile(const char* path, int)
{
    return path && *path && unlink(path) == 0 ? 1 : 0;
}

// --- Directory search -------------------------------------------------------

struct Find_State {
    DIR*        directory;
    std::string directory_path;   // "" for the current directory
    std::string pattern;          // fnmatch pattern of the last component
    bool        want_directories;
};

// The patterns know only * and ?: a bracket or a backslash is a plain character.
// "*.*" is the old spelling of "every name", also of names without a dot.
static std::string _Fnmatch_Pattern(const std::string& wildcards)
{
    if (wildcards == "*.*") return "*";
    std::string pattern;
    for (char c : wildcards) {
        if (c == '[' || c == '\\') pattern.push_back('\\');
        pattern.push_back(c);
    }
    return pattern;
}

static bool _Is_Wanted(const Find_State* state, const char* name)
{
    if (!strcmp(name, ".") || !strcmp(name, "..")) return false;
    if (strlen(name) >= sizeof DOS_Find_Record::name) return false;
    if (fnmatch(state->pattern.c_str(), name, FNM_CASEFOLD) != 0) return false;
    std::string path = state->directory_path.empty() ? name : state->directory_path + "/" + name;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    return state->want_directories ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

static int _Find_Next_Match(DOS_Find_Record* record)
{
    Find_State* state = (Find_State*)record->search;
    if (!state) return 0;
    while (dirent* entry = readdir(state->directory)) {
        if (!_Is_Wanted(state, entry->d_name)) continue;
        strcpy(record->name, entry->d_name);   // length checked in _Is_Wanted
        record->is_directory = state->want_directories ? 1 : 0;
        return 1;
    }
    record->name[0] = 0;
    return 0;
}

static Find_State* _Open_Search(const char* pattern, bool want_directories)
{
    if (!pattern || !*pattern) return nullptr;
    const char* slash = strrchr(pattern, '/');
    const char* last = slash ? slash + 1 : pattern;
    if (!*last) return nullptr;
    std::string directory_path;
    if (slash) directory_path = slash == pattern ? "/" : std::string(pattern, (size_t)(slash - pattern));
    DIR* directory = opendir(directory_path.empty() ? "." : directory_path.c_str());
    if (!directory) return nullptr;
    return new Find_State{directory, directory_path, _Fnmatch_Pattern(last), want_directories};
}

static void _Close_Search(DOS_Find_Record* record)
{
    Find_State* state = (Find_State*)record->search;
    if (!state) return;
    closedir(state->directory);
    delete state;
    record->search = nullptr;
}

static int _Find_First(const char* pattern, DOS_Find_Record* record, bool want_directories)
{
    if (!record) return 0;
    record->name[0] = 0;
    record->is_directory = 0;
    record->search = _Open_Search(pattern, want_directories);
    if (_Find_Next_Match(record)) return 1;
    _Close_Search(record);
    return 0;
}

int DOSFindFirstFile(const char* pattern, DOS_Find_Record* record)
{
    return _Find_First(pattern, record, false);
}

int DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record)
{
    return _Find_First(pattern, record, true);
}

int DOSFindNext(DOS_Find_Record* record)
{
    return record ? _Find_Next_Match(record) : 0;
}

void DOSFindClose(DOS_Find_Record* record)
{
    if (record) _Close_Search(record);
}
