// qub_help.cpp - help topics, the least that works without the environment's
// help viewer. Init_Helpview names the program's help file. Helpview looks in
// it for a plain-text section that starts with the line "[topic]" and shows
// the section's lines (up to the next "[" line, at most 40) in the message
// box. A topic the named file lacks (or a file of another kind, or none) is
// looked up in the file of the same name in the shipped data directory
// $DATA, as the bitmaps are; a topic neither has gives a message box that
// names the topic.
#include "platform/qub_help.h"
#include "platform/qub_files.h"
#include "platform/qub_message.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static std::string s_help_file;
static std::string s_file_name;   // the name without its directory
static const int   MAX_LINES = 40;

int Init_Helpview(const char* directory, const char* file)
{
    s_help_file.clear();
    s_file_name.clear();
    if (!file || !*file) return 0;
    const char* slash = strrchr(file, '/');
    s_file_name = slash ? slash + 1 : file;
    if (directory && *directory && file[0] != '/') {
        s_help_file = directory;
        if (s_help_file.back() != '/') s_help_file += '/';
    }
    s_help_file += file;
    FILE* f = QUBOpenFile(s_help_file.c_str(), "rb");
    if (f) fclose(f);
    return f != nullptr;
}

// The section's lines in the file at path; false when the file or the
// topic is missing.
static bool _Find_Topic_In(const std::string& path, const char* topic, std::vector<std::string>& lines)
{
    FILE* file = path.empty() ? nullptr : QUBOpenFile(path.c_str(), "rb");
    if (!file) return false;
    std::string heading = std::string("[") + topic + "]";
    char line[512];
    bool inside = false, found = false;
    while (fgets(line, sizeof line, file)) {
        if (!strchr(line, '\n')) {   // a longer line is cut; its rest is no line of its own
            int c;
            while ((c = fgetc(file)) != EOF && c != '\n') continue;
        }
        line[strcspn(line, "\r\n")] = 0;
        if (line[0] == '[') {
            if (inside) break;
            inside = found = heading == line;
            continue;
        }
        if (inside && (int)lines.size() < MAX_LINES) lines.push_back(line);
    }
    fclose(file);
    return found;
}

// The named file's section, else the shipped file's.
static bool _Find_Topic(const char* topic, std::vector<std::string>& lines)
{
    if (_Find_Topic_In(s_help_file, topic, lines)) return true;
    lines.clear();
    const char* shipped = getenv("DATA");
    if (s_file_name.empty() || !shipped || !*shipped) return false;
    const std::string path = std::string(shipped) + "/" + s_file_name;
    return path != s_help_file && _Find_Topic_In(path, topic, lines);
}

int Helpview(const char* topic)
{
    if (!topic) topic = "";
    std::vector<std::string> lines;
    bool found = _Find_Topic(topic, lines);
    Init_Message();
    Set_Message_Title("Hilfe");
    if (found) {
        for (const std::string& line : lines) Fill_Message(line.c_str());
    } else {
        Fill_Message("Zu diesem Thema ist keine Hilfe verfügbar:");
        Fill_Message(topic);
    }
    Draw_Message();
    return found ? 1 : 0;
}
