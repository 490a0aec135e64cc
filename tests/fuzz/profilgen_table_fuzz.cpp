// Fuzz harness of the catalogue generator's table reader: the bytes as a
// profile table (CSV of data/profiles), given to tools/profilgen, which runs
// as a program (its reader lives there) and writes the catalogue into a
// private folder. Every column is read by the
// strict field readers; a column the family's section does not use is empty
// or what it stands for; the section values formed of each row. A table it
// refuses ends the program with 1 and one line on standard error; an abort
// (a sanitizer's report, a signal) or another exit code is a fault of the
// reader, and the harness aborts with it.
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (!dir.Sub("catalogue")) return 0;
    const std::string table = dir.File("table.csv");
    if (!kxfuzz::Write(table, data, size)) return 0;
    const std::string out = dir.File("catalogue");
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, 2), dup2(quiet, 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(KX_PROFILGEN, KX_PROFILGEN, out.c_str(), table.c_str(), (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return 0;
    // 0 written, 1 refused; anything else is no answer of the reader
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 1)) {
        fprintf(stderr, "profilgen ended with %s %d\n", WIFEXITED(status) ? "exit code" : "signal",
                WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        abort();
    }
    return 0;
}
