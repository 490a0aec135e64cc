// comppath.cpp - component path, the position's files and temporary files.
// Owns the component path and its directory (set once at start-up), the path
// buffer of Component_File_Path and five slots of open temporary files.
// Invariants: no text is ever cut to fit. A name that would not fit its buffer
// is an error result; a component path that does not fit is refused, which
// leaves the stored path empty and makes every file operation fail until a
// valid path is set, so that no file of the position goes to a shortened name.
#include "lib/comppath.h"

#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <cstring>
#include <unistd.h>

enum { TEMP_SLOTS = 5 };

struct Temp_Slot {
    FILE* stream;                 // null: the slot is free
    char  name[COMP_PATH_SIZE];
};

static char      s_path[COMP_PATH_SIZE];
static char      s_dir[COMP_PATH_SIZE];
static bool      s_path_refused;
static char      s_file_path[COMP_PATH_SIZE];
static Temp_Slot s_temp_slots[TEMP_SLOTS];

// The directory is the path up to its last '/'; a path that has none lies in
// the current working directory.
static void _Set_Directory(void)
{
    const char* slash = strrchr(s_path, '/');
    if (slash == s_path) {
        strcpy(s_dir, "/");
    } else if (slash) {
        memcpy(s_dir, s_path, (size_t)(slash - s_path));
        s_dir[slash - s_path] = 0;
    } else if (!getcwd(s_dir, sizeof s_dir)) {
        s_dir[0] = 0;
    }
}

const char* Set_Component_Path(const char* path)
{
    if (!path) path = "";
    s_path_refused = strlen(path) >= sizeof s_path;
    strcpy(s_path, s_path_refused ? "" : path);
    if (s_path_refused) s_dir[0] = 0;
    else _Set_Directory();
    return s_path;
}

const char* Get_Component_Path(void) { return s_path; }

const char* Get_Component_Dir(void) { return s_dir; }

char* Make_Component_File_Name(char* destination, const char* suffix, int size)
{
    if (!destination || size < 1) return nullptr;
    if (s_path_refused) {
        destination[0] = 0;
        return nullptr;
    }
    if (!suffix) suffix = "";
    size_t path_length = strlen(s_path), suffix_length = strlen(suffix);
    size_t room = (size_t)size - 1;
    size_t from_path = path_length < room ? path_length : room;
    size_t from_suffix = suffix_length < room - from_path ? suffix_length : room - from_path;
    memcpy(destination, s_path, from_path);
    memcpy(destination + from_path, suffix, from_suffix);
    destination[from_path + from_suffix] = 0;
    return path_length + suffix_length < (size_t)size ? destination : nullptr;
}

// Component path plus suffix into a buffer of COMP_PATH_SIZE bytes; false on overflow.
static bool _Join(const char* suffix, char* name)
{
    return Make_Component_File_Name(name, suffix, COMP_PATH_SIZE) != nullptr;
}

const char* Component_File_Path(const char* suffix)
{
    return _Join(suffix, s_file_path) ? s_file_path : nullptr;
}

FILE* Open_Component_File(const char* suffix, const char* mode)
{
    char name[COMP_PATH_SIZE];
    if (!mode || !_Join(suffix, name)) return nullptr;
    return QUBOpenFile(name, mode);
}

bool Component_File_Exists(const char* suffix)
{
    char name[COMP_PATH_SIZE];
    return _Join(suffix, name) && access(name, F_OK) == 0;
}

bool Remove_Component_File(const char* suffix)
{
    char name[COMP_PATH_SIZE];
    return !_Join(suffix, name) || unlink(name) != 0;
}

bool Copy_Component_File(const char* source_suffix, const char* target_suffix, int flag)
{
    char source[COMP_PATH_SIZE], target[COMP_PATH_SIZE];
    if (!_Join(source_suffix, source) || !_Join(target_suffix, target)) return false;
    return QUBCopyFile(source, target, flag) != 0;
}

bool Rename_Component_File(const char* old_suffix, const char* new_suffix)
{
    char old_name[COMP_PATH_SIZE], new_name[COMP_PATH_SIZE];
    if (!_Join(old_suffix, old_name) || !_Join(new_suffix, new_name)) return false;
    return rename(old_name, new_name) == 0;
}

// Each match replaces the file-name part of the pattern path; only files that
// were really removed are counted.
int Remove_Component_Files(const char* pattern_suffix)
{
    char name[COMP_PATH_SIZE];
    if (!_Join(pattern_suffix, name)) return -1;
    const char* slash = strrchr(name, '/');
    size_t name_start = slash ? (size_t)(slash - name) + 1 : 0;
    DOS_Find_Record record;
    int removed = 0;
    for (int found = DOSFindFirstFile(name, &record); found; found = DOSFindNext(&record)) {
        size_t length = strlen(record.name);
        if (name_start + length >= sizeof name) continue;
        memcpy(name + name_start, record.name, length + 1);
        if (QUBRemoveFile(name, 0)) removed++;
    }
    DOSFindClose(&record);
    return removed;
}

// A new file in the private temporary directory below TEMP, or below /tmp when
// TEMP cannot hold one; its path goes to name (COMP_PATH_SIZE bytes).
static int _Create_Temp_File(char* name)
{
    int fd = QUBCreateTempFile(QUBGetEnv("TEMP"), "QUB", name, COMP_PATH_SIZE);
    if (fd < 0) fd = QUBCreateTempFile("/tmp", "QUB", name, COMP_PATH_SIZE);
    return fd;
}

// The file is made and deleted again: the name stays reserved, because no one
// else can create a file in the private directory.
char* Make_Temp_File_Name(char* destination)
{
    char name[COMP_PATH_SIZE];
    if (!destination) return nullptr;
    int fd = _Create_Temp_File(name);
    if (fd < 0) return nullptr;
    close(fd);
    unlink(name);
    if (strlen(name) >= COMP_TEMP_NAME_SIZE) return nullptr;
    strcpy(destination, name);
    return destination;
}

FILE* Open_Temp_File(const char* mode)
{
    if (!mode) return nullptr;
    Temp_Slot* slot = nullptr;
    for (Temp_Slot& candidate : s_temp_slots)
        if (!candidate.stream) {
            slot = &candidate;
            break;
        }
    if (!slot) return nullptr;
    int fd = _Create_Temp_File(slot->name);
    if (fd < 0) return nullptr;
    slot->stream = fdopen(fd, mode);
    if (!slot->stream) {
        close(fd);
        unlink(slot->name);
    }
    return slot->stream;
}

bool Close_Temp_File(FILE* stream)
{
    if (!stream) return false;
    for (Temp_Slot& slot : s_temp_slots) {
        if (slot.stream != stream) continue;
        bool closed = fclose(stream) == 0;
        slot.stream = nullptr;
        unlink(slot.name);
        return closed;
    }
    return false;
}
