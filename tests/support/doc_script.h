// doc_script.h - the event script a document shows, for the tests that run it
// as it stands there: the fenced block whose first line is "# script NAME".
#ifndef KX_TESTS_SUPPORT_DOC_SCRIPT_H
#define KX_TESTS_SUPPORT_DOC_SCRIPT_H

#include <fstream>
#include <sstream>
#include <string>

namespace kxtest {

// The lines of the block of that name in the document, its first line
// included, up to the closing fence; "" when the document has none.
inline std::string Documented_Script(const std::string& document, const std::string& name)
{
    std::ifstream in(document, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str(), opening = "```\n# script " + name + "\n";
    const size_t start = all.find(opening);
    if (start == std::string::npos) return "";
    const size_t end = all.find("\n```", start + 4);
    return end == std::string::npos ? "" : all.substr(start + 4, end + 1 - (start + 4));
}

}  // namespace kxtest

#endif
