// qub_tempfile.cpp - temporary files in a private directory of the process.
// Below each base directory asked for, the process makes one directory of its
// own (mkdtemp, mode 0700) and creates its temporary files in it with mkstemp
// (O_EXCL), so no other user can foresee, replace or link a name in it. The
// module owns the list of these directories; at exit the process that made them
// removes those that are empty (a forked child that exits leaves them alone).
#include "platform/qub_tempfile.h"
#include "platform/qub_env.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

struct Private_Directory {
    std::string base;   // the directory asked for
    std::string path;   // our directory below it
};

static std::vector<Private_Directory> s_directories;
static pid_t s_owner;   // the process that made the directories

static void _Remove_Empty_Directories(void)
{
    if (getpid() != s_owner) return;
    for (const Private_Directory& directory : s_directories) rmdir(directory.path.c_str());
}

static std::string _Base_Directory(const char* dir)
{
    if (dir && *dir) return dir;
    const char* temp = QUBGetEnv("TEMP");
    return temp && *temp ? temp : "/tmp";
}

static Private_Directory* _Find_Directory(const std::string& base)
{
    for (Private_Directory& directory : s_directories)
        if (directory.base == base) return &directory;
    return nullptr;
}

// The private directory below base, made on first use; null when it cannot be made.
static Private_Directory* _Private_Directory(const std::string& base)
{
    if (Private_Directory* known = _Find_Directory(base)) return known;
    std::string path = base + "/qub-XXXXXX";
    if (!mkdtemp(&path[0])) return nullptr;
    if (s_owner != getpid()) {
        s_owner = getpid();
        s_directories.clear();
        atexit(_Remove_Empty_Directories);
    }
    s_directories.push_back({base, path});
    return &s_directories.back();
}

static void _Forget_Directory(const std::string& base)
{
    for (size_t i = 0; i < s_directories.size(); i++)
        if (s_directories[i].base == base) {
            s_directories.erase(s_directories.begin() + (long)i);
            return;
        }
}

static int _Make_File(const std::string& base, const char* prefix, std::string& name)
{
    Private_Directory* directory = _Private_Directory(base);
    if (!directory) return -1;
    name = directory->path + "/" + prefix + "XXXXXX";
    return mkostemp(&name[0], O_CLOEXEC);
}

int QUBCreateTempFile(const char* dir, const char* prefix, char* out, int size)
{
    if (!out || size < 1) return -1;
    if (!prefix) prefix = "";
    if (strchr(prefix, '/')) return -1;
    std::string base = _Base_Directory(dir);
    std::string name;
    int fd = _Make_File(base, prefix, name);
    if (fd < 0 && errno == ENOENT && _Find_Directory(base)) {
        // Someone cleaned the temporary area while we ran: make a new directory.
        _Forget_Directory(base);
        fd = _Make_File(base, prefix, name);
    }
    if (fd < 0) return -1;
    if (name.size() >= (size_t)size) {
        close(fd);
        unlink(name.c_str());
        return -1;
    }
    memcpy(out, name.c_str(), name.size() + 1);
    return fd;
}
