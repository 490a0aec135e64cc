// outfile.cpp - outputs that replace their file whole.
// Owns a table of the open outputs: each slot holds the stream, the
// temporary file's name and the target's path, from Output_File_Open until the
// commit or the abandon. The temporary file and the rename are the platform's
// replacement (QUBOpenReplacement, QUBInstallReplacement), which puts the new
// file in the target's folder so that the rename never crosses file systems.
// The stream a caller writes is a cookie stream over the temporary file's
// descriptor: the C library forgets why a buffered write failed (a later
// fflush answers 0 and errno holds whatever a later call left there), so the
// slot keeps the errno of the first write that failed, and a full disk is
// reported as such, not as the reason of some later call.
#include "lib/outfile.h"

#include "platform/qeltwin.h"
#include "platform/qub_outputs.h"

#include <cerrno>
#include <cstdio>
#include <errno.h>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Outputs open at once: the print list, the plan file beside it and one file
// of the FEM road or the node stresses; the rest is room.
enum { OUTPUT_SLOTS = 8 };

struct Output_Slot {
    FILE*       stream;   // the caller's stream (cookie over fd); null: the slot is free
    FILE*       raw;      // the temporary file as the platform opened it; owns fd
    int         fd;
    int         first_error;   // errno of the first write that failed, 0 while none did
    std::string temporary;
    std::string target;
    std::string what;     // the output's name in messages
    bool        synced;   // synced to the disk before it takes its place
};

static const char NOT_MADE[] = "nicht anlegbar";
static const char NOT_WRITTEN[] = "nicht geschrieben, die vorige Datei bleibt";
static const char NOT_A_FILE[] = "ist ein Gerät, eine FIFO oder ein Socket und wird nicht ersetzt";

static Output_Slot s_slots[OUTPUT_SLOTS];
static void (*s_close_hook)(FILE* stream);
static int (*s_guard)(const char* path, char* why, int size);

void Output_File_Set_Close_Hook(void (*hook)(FILE* stream)) { s_close_hook = hook; }
void Output_File_Set_Guard(int (*guard)(const char* path, char* why, int size)) { s_guard = guard; }

// Every stream this module closes is told to the hook first.
static void _Closing(FILE* stream)
{
    if (s_close_hook && stream) s_close_hook(stream);
}

static Output_Slot* _Slot_Of(const FILE* stream)
{
    if (!stream) return nullptr;
    for (Output_Slot& slot : s_slots)
        if (slot.stream == stream) return &slot;
    return nullptr;
}

// One line: the program's name, the output's name, its path and the failure
// (CP850, the path taken into it once, converted for the terminal), the
// system's reason.
static void _Report(const char* what, const char* path, const char* failure, int error)
{
    fprintf(stderr, "%s: ", program_invocation_short_name);
    QUBConsoleWrite(stderr, what && *what ? what : "Ausgabedatei");
    QUBConsoleWrite(stderr, (": " + QUBFileNameText(path) + " ").c_str());
    QUBConsoleWrite(stderr, failure);
    if (error) {
        fputs(": ", stderr);
        QUBConsoleWrite(stderr, QUBErrorText(error));
    }
    fputc('\n', stderr);
}

// One line and false when a device node, a FIFO or a socket stands at the
// target's name: a new file renamed over it would take the node's place (a
// /dev entry as root). A folder is refused by the rename itself, and found
// before any rename of outputs committed together.
static bool _Replaceable(const char* what, const char* path)
{
    if (!QUBSpecialFile(path)) return true;
    _Report(what, path, NOT_A_FILE, 0);
    errno = EPERM;
    return false;
}

int Output_File_Allowed(const char* path, const char* what)
{
    char why[256] = "";
    if (!s_guard || !path || s_guard(path, why, (int)sizeof why)) return 1;
    const std::string failure = std::string(NOT_WRITTEN) + ": " + why;
    _Report(what, path, failure.c_str(), 0);
    errno = EPERM;
    return 0;
}

// The cookie's write: every byte to the descriptor, the first failure's errno
// kept in the slot. 0 on a failure, as the C library expects of a cookie.
static ssize_t _Cookie_Write(void* cookie, const char* data, size_t size)
{
    Output_Slot* slot = (Output_Slot*)cookie;
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(slot->fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (!slot->first_error) slot->first_error = n < 0 ? errno : EIO;
            errno = slot->first_error;
            return (ssize_t)done;
        }
        done += (size_t)n;
    }
    return (ssize_t)size;
}

static int _Cookie_Seek(void* cookie, off64_t* offset, int whence)
{
    const off_t at = lseek(((Output_Slot*)cookie)->fd, (off_t)*offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

// The descriptor belongs to the raw stream, which _Finish closes.
static int _Cookie_Close(void*) { return 0; }

static FILE* _Open(const char* path, const char* what, bool synced)
{
    if (!path || !*path) {
        _Report(what, "(ohne Namen)", NOT_MADE, EINVAL);
        errno = EINVAL;
        return nullptr;
    }
    Output_Slot* slot = nullptr;
    for (Output_Slot& candidate : s_slots)
        if (!candidate.stream) {
            slot = &candidate;
            break;
        }
    if (!slot) {
        _Report(what, path, NOT_MADE, EMFILE);
        errno = EMFILE;
        return nullptr;
    }
    if (!_Replaceable(what, path) || !Output_File_Allowed(path, what)) return nullptr;
    std::string temporary(strlen(path) + 32, '\0');
    FILE* stream = QUBOpenReplacement(path, &temporary[0], (int)temporary.size());
    if (!stream) {
        const int error = errno;
        _Report(what, path, NOT_MADE, error);
        errno = error;
        return nullptr;
    }
    temporary.resize(strlen(temporary.c_str()));
    slot->raw = stream;
    slot->fd = fileno(stream);
    slot->first_error = 0;
    const cookie_io_functions_t functions = {nullptr, _Cookie_Write, _Cookie_Seek, _Cookie_Close};
    slot->stream = fopencookie(slot, "w", functions);
    if (!slot->stream) {
        const int error = errno;
        QUBCloseReplacement(stream, temporary.c_str(), path, 0);
        _Report(what, path, NOT_MADE, error);
        errno = error;
        return nullptr;
    }
    slot->temporary = temporary;
    slot->target = path;
    slot->what = what ? what : "";
    slot->synced = synced;
    return slot->stream;
}

FILE* Output_File_Open(const char* path, const char* what)
{
    return _Open(path, what, true);
}

FILE* Output_File_Open_Transient(const char* path, const char* what)
{
    return _Open(path, what, false);
}

// Flushes, checks and closes the slot's streams, synced when its output is
// kept: 1 when every byte is written (on the disk for a kept output); else 0
// with errno the reason of the first call that failed.
static int _Finish(Output_Slot& slot, int commit)
{
    const bool written = commit && fflush(slot.stream) == 0 && !ferror(slot.stream);
    _Closing(slot.stream);
    fclose(slot.stream);
    const int finished = slot.synced ? QUBFinishReplacement(slot.raw, written)
                                     : QUBFinishTransientReplacement(slot.raw, written);
    if (!finished && slot.first_error) errno = slot.first_error;
    return finished;
}

int Output_File_Commit(FILE* stream)
{
    if (!stream) return 1;
    Output_Slot* slot = _Slot_Of(stream);
    if (!slot) {
        const bool failed = fflush(stream) != 0 || ferror(stream) != 0;
        _Closing(stream);
        return fclose(stream) != 0 || failed ? 1 : 0;
    }
    const int finished = _Finish(*slot, 1);
    const Output_Slot mine = *slot;
    slot->stream = nullptr;
    const std::string &temporary = mine.temporary, &target = mine.target, &what = mine.what;
    if (finished && !_Replaceable(what.c_str(), target.c_str())) {
        QUBInstallReplacement(temporary.c_str(), target.c_str(), 0);
        return 1;
    }
    if (QUBInstallReplacement(temporary.c_str(), target.c_str(), finished)) return 0;
    const int error = errno;
    _Report(what.c_str(), target.c_str(), NOT_WRITTEN, error);
    errno = error;
    return 1;
}

int Output_Files_Commit(FILE* const* streams, int count)
{
    if (!streams || count < 1) return 1;
    Output_Slot taken[OUTPUT_SLOTS];
    bool finished[OUTPUT_SLOTS] = {};
    int taken_count = 0, other_failures = 0;
    bool whole = true;
    // A full disk fails every output of the run alike: one line names the
    // first with the reason and the others after it.
    std::string first_what, first_target, others;
    int first_error = 0;
    for (int i = 0; i < count; i++) {
        Output_Slot* slot = _Slot_Of(streams[i]);
        if (!slot) {
            // Not an output of the table: null (an output that could not be
            // opened, already reported) or a plain stream, closed with the check.
            if (!streams[i] || Output_File_Commit(streams[i]) != 0) other_failures++;
            continue;
        }
        Output_Slot& mine = taken[taken_count];
        finished[taken_count] = _Finish(*slot, 1) != 0;
        mine = *slot;
        slot->stream = nullptr;
        if (!finished[taken_count]) {
            const int error = errno;
            if (first_what.empty() && first_target.empty()) {
                first_what = mine.what.empty() ? "Ausgabedatei" : mine.what;
                first_target = mine.target;
                first_error = error;
            } else {
                others += "; ebenso " + (mine.what.empty() ? std::string("Ausgabedatei") : mine.what) + ": " +
                          QUBFileNameText(mine.target.c_str());
            }
            errno = error;
        }
        whole = whole && finished[taken_count];
        taken_count++;
    }
    if (!first_target.empty()) {
        const std::string failure = std::string(NOT_WRITTEN) + (first_error ? ": " : "") +
                                    (first_error ? QUBErrorText(first_error) : "") + others;
        _Report(first_what.c_str(), first_target.c_str(), failure.c_str(), 0);
        errno = first_error;
    }
    whole = whole && other_failures == 0;
    // A folder at a target's name would refuse its rename after others have
    // taken their places: it is found before any rename.
    for (int i = 0; i < taken_count && whole; i++) {
        struct stat info;
        if (lstat(taken[i].target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            _Report(taken[i].what.c_str(), taken[i].target.c_str(), NOT_WRITTEN, EISDIR);
            errno = EISDIR;
            whole = false;
        }
        if (whole && !_Replaceable(taken[i].what.c_str(), taken[i].target.c_str())) whole = false;
    }
    if (!whole) {
        for (int i = 0; i < taken_count; i++) QUBInstallReplacement(taken[i].temporary.c_str(), taken[i].target.c_str(), 0);
        return 1;
    }
    // Renamed as one step that a kill cannot split (the platform's intent
    // record, which the next run completes), the first output (the print
    // list) last: a rename that fails leaves it as it was.
    const char* temporaries[OUTPUT_SLOTS];
    const char* targets[OUTPUT_SLOTS];
    for (int i = 0; i < taken_count; i++) {
        temporaries[i] = taken[taken_count - 1 - i].temporary.c_str();
        targets[i] = taken[taken_count - 1 - i].target.c_str();
    }
    const int installed = QUBInstallReplacements(temporaries, targets, taken_count);
    if (installed == taken_count) return 0;
    const int error = errno;
    const Output_Slot& failed = taken[taken_count - 1 - installed];
    _Report(failed.what.c_str(), failed.target.c_str(), NOT_WRITTEN, error);
    errno = error;
    return 1;
}

int Output_File_Write_Protected(const char* path)
{
    struct stat info;
    if (!path || !*path || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    // the mode bits as well: the superuser passes access() on any file
    return (info.st_mode & 0222) == 0 || access(path, W_OK) != 0 ? 1 : 0;
}

void Output_File_Abandon(FILE* stream)
{
    Output_Slot* slot = _Slot_Of(stream);
    if (!slot) {
        _Closing(stream);
        if (stream) fclose(stream);
        return;
    }
    _Finish(*slot, 0);
    slot->stream = nullptr;
    QUBInstallReplacement(slot->temporary.c_str(), slot->target.c_str(), 0);
}

const char* Output_File_Target(const FILE* stream)
{
    const Output_Slot* slot = _Slot_Of(stream);
    return slot ? slot->target.c_str() : nullptr;
}
