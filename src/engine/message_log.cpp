/*
 * Holds the log as one string that grows by a converted message at a time until it is cleared.
 */
#include "engine/message_log.h"

std::string messageLogText;

void BeginMessageLog() {
    ClearMessageLog();
}

// Expects bare line feeds: a CR already in front of one is kept, which would give CR CR LF.
void AddToMessageLog(std::string text) {
    std::string converted;
    converted.reserve(text.size() + 4);
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    messageLogText += converted;
    messageLogText += "\r\n\r\n";
}

void ClearMessageLog() {
    messageLogText.clear();
}
