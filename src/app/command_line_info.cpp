/*
 * Scans the arguments for the two flags that turn the splash window off, passing over anything
 * that is not '/' or '-' followed by at least one character.
 */
#include "app/command_line_info.h"

#include "platform/text_compare.h"

#include <algorithm>
#include <cctype>

namespace {} // namespace

CCommandLineInfo CCommandLineInfo::Parse(const std::vector<std::string>& arguments) {
    CCommandLineInfo info;
    for (const std::string& argument : arguments) {
        if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-'))
            continue;
        const std::string flag = argument.substr(1);
        if (EqualNoCase(flag, "Embedding") || EqualNoCase(flag, "Automation"))
            info.showSplash = false;
    }
    return info;
}
