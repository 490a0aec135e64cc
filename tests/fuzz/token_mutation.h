// token_mutation.h - the verdict property of the block readers of hand-edited
// files: a block with one token deleted, or one token moved from its line to
// the end of the block (which shifts every token between by one field, as a
// missing token shifted them in a stream of numbers), is refused with a reason
// that names its line, or read as the very values of the block it came from.
// A reader that breaks it makes no memory fault, so the sanitizers never see
// it: the check names the mutant on standard error and aborts, which the
// fuzzers and the replay take for a crash. Header-only, free of program code.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kxfuzz {

// A token of a text: its bytes from begin to end, and its line (from 1).
struct Token {
    size_t begin, end;
    int    line;
};

inline std::vector<Token> Tokens(const std::string& text)
{
    std::vector<Token> tokens;
    int line = 1;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (c == '\n') line++;
            i++;
            continue;
        }
        Token t = {i, i, line};
        while (t.end < text.size() && text[t.end] != ' ' && text[t.end] != '\t' && text[t.end] != '\r' &&
               text[t.end] != '\n')
            t.end++;
        tokens.push_back(t);
        i = t.end;
    }
    return tokens;
}

// What write puts into a fresh anonymous temporary file; "" when none can be
// made.
template <class Writer>
std::string Written(Writer write)
{
    FILE* file = tmpfile();
    if (!file) return "";
    write(file);
    std::string text;
    rewind(file);
    for (int c; (c = fgetc(file)) != EOF;) text.push_back((char)c);
    fclose(file);
    return text;
}

// Reads text as a block: 0 read, with the block written back into *back; 1
// refused, with the reason of the refusal in *reason; 2 when no stream could
// be made.
using Block_Reader = int (*)(const std::string& text, std::string* back, std::string* reason);

inline void Mutant_Fails(const char* harness, const char* what, const std::string& mutant, const std::string& why)
{
    fprintf(stderr, "%s: %s %s:\n%s\n", harness, what, why.c_str(), mutant.c_str());
    abort();
}

// seed is a block as its writer puts it, and back the block read from it and
// written back; every mutant of the seed must be refused naming a line
// ("Zeile <n>") or give back.
inline void Check_Mutants(const char* harness, const std::string& seed, const std::string& back, Block_Reader read)
{
    const std::vector<Token> tokens = Tokens(seed);
    if (tokens.empty()) return;
    const int last_line = tokens.back().line;
    for (const Token& t : tokens) {
        const std::string token = seed.substr(t.begin, t.end - t.begin);
        const std::string deleted = seed.substr(0, t.begin) + seed.substr(t.end);
        std::string mutants[2] = {deleted, ""};
        // Moved within the last line, a token is only another order of its
        // fields, which a reader cannot tell from a block written so.
        if (t.line != last_line) {
            std::string moved = deleted;
            while (!moved.empty() && (moved.back() == '\n' || moved.back() == ' ')) moved.pop_back();
            mutants[1] = moved + " " + token + "\n";
        }
        for (const std::string& mutant : mutants) {
            if (mutant.empty()) continue;
            std::string again, reason;
            const int refused = read(mutant, &again, &reason);
            if (refused == 2) continue;
            const char* what = &mutant == &mutants[0] ? "with a token deleted" : "with a token moved to its end";
            if (!refused && again != back)
                Mutant_Fails(harness, what, mutant, "(\"" + token + "\") read as other values");
            if (refused && reason.compare(0, 6, "Zeile ") != 0)
                Mutant_Fails(harness, what, mutant, "refused without naming its line: " + reason);
        }
    }
}

}  // namespace kxfuzz
