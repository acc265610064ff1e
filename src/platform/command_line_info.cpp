/*
 * Looks through the arguments for the switches that suppress the splash window and passes over
 * whatever else it finds without an error.
 */
#include "platform/command_line_info.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const std::vector<std::string>& arguments) {
    CCommandLineInfo info;
    for (const std::string& argument : arguments) {
        // A lone "/" or "-" has no name, and the size test also keeps argument[0] off an empty
        // string.
        if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-'))
            continue;
        const std::string name = argument.substr(1);
        if (EqualNoCase(name, "Embedding") || EqualNoCase(name, "Automation"))
            info.showSplash = false;
    }
    return info;
}
