// fake_tool.cpp - stands in for the environment's tools in the launcher and
// import suites. Named by its program's file name (a link in the test's EXEC
// directory: Ludrin, Parmik, Sketra, KELPIT, 7za), it writes its arguments,
// one a line, to $TEMP/<name>.argv, copies a prepared answer
// $TEMP/<name>.answer to the tool's answer file (Ludrin.res, Parmik.tmp),
// and runs: while the file $FAKE_TOOL_HOLD exists, when that is set (a test
// whose tool must still run releases it by removing the file, never by a
// time), else for $FAKE_TOOL_MS milliseconds (default 200), for a tool whose
// life nothing of the test depends on. While it runs, its window stands. It
// ends with $FAKE_TOOL_EXIT (default 0), having made $TEMP/<name>.ended.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static std::string _Read(const std::string& path, bool* found)
{
    std::string text;
    FILE* f = fopen(path.c_str(), "rb");
    *found = f != nullptr;
    if (!f) return text;
    char block[4096];
    size_t n;
    while ((n = fread(block, 1, sizeof block, f)) > 0) text.append(block, n);
    fclose(f);
    return text;
}

int main(int argc, char** argv)
{
    const char* temp = getenv("TEMP");
    if (!temp) return 3;
    std::string name = argv[0];
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    std::string base = std::string(temp) + "/" + name;
    // The list is written beside its name and renamed when whole: a test that
    // waits for the file to appear must never read it half-written.
    const std::string part = base + ".argv.part";
    FILE* list = fopen(part.c_str(), "wb");
    if (!list) return 3;
    for (int i = 1; i < argc; i++) fprintf(list, "%s\n", argv[i]);
    if (fclose(list) != 0 || rename(part.c_str(), (base + ".argv").c_str()) != 0) return 3;
    bool found = false;
    std::string answer = _Read(base + ".answer", &found);
    const char* target = name == "Ludrin" ? "Ludrin.res" : name == "Parmik" ? "Parmik.tmp" : nullptr;
    if (found && target) {
        FILE* out = fopen((std::string(temp) + "/" + target).c_str(), "wb");
        if (!out) return 3;
        fwrite(answer.data(), 1, answer.size(), out);
        fclose(out);
    }
    const char* hold = getenv("FAKE_TOOL_HOLD");
    if (hold && *hold) {
        while (access(hold, F_OK) == 0) usleep(2000);
    } else {
        const char* ms = getenv("FAKE_TOOL_MS");
        usleep((useconds_t)(ms ? atoi(ms) : 200) * 1000u);
    }
    // Its end, for a test that asks whether a launcher waited for it.
    FILE* ended = fopen((base + ".ended").c_str(), "wb");
    if (ended) fclose(ended);
    const char* code = getenv("FAKE_TOOL_EXIT");
    return code ? atoi(code) : 0;
}
