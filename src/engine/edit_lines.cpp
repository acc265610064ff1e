/*
 * Leaves out the CR of each CR LF pair and keeps every other character, a lone CR included.
 */
#include "engine/edit_lines.h"

std::string ToEditLines(std::string text) {
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i];
    }
    return lines;
}
