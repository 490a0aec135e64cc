// fake_nadedit.cpp - stands in for the annex editor kx-nadedit in the suites
// of the annex selection sheet. It writes its arguments, one a line, to
// $TEMP/kx-nadedit.argv and, when FAKE_NADEDIT_NAME is set, gives the annex
// file (its last argument) that name in its header, as a user renaming the
// annex in the editor would. It ends with 0, or 3 when it cannot do so.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const char* temp = getenv("TEMP");
    if (!temp || argc < 2) return 3;
    FILE* list = fopen((std::string(temp) + "/kx-nadedit.argv").c_str(), "wb");
    if (!list) return 3;
    for (int i = 1; i < argc; i++) fprintf(list, "%s\n", argv[i]);
    fclose(list);
    const char* name = getenv("FAKE_NADEDIT_NAME");
    if (!name) return 0;
    const char* path = argv[argc - 1];
    FILE* in = fopen(path, "rb");
    if (!in) return 3;
    std::string text;
    char block[4096];
    size_t n;
    while ((n = fread(block, 1, sizeof block, in)) > 0) text.append(block, n);
    fclose(in);
    size_t open = text.find('\xAE'), close = text.find('\xAF');
    if (open == std::string::npos || close == std::string::npos || close < open) return 3;
    text = text.substr(0, open + 1) + name + text.substr(close);
    FILE* out = fopen(path, "wb");
    if (!out) return 3;
    fwrite(text.data(), 1, text.size(), out);
    return fclose(out) == 0 ? 0 : 3;
}
