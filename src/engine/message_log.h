#pragma once

#include <string>

// The process-wide message log: the complaints of one check or calculation pass, shown together
// once at the end of the pass and then emptied.
extern std::string messageLogText;

// Starts a pass with an empty log.
void BeginMessageLog();
// Appends a message, its line feeds turned into CR LF, followed by an empty line.
void AddToMessageLog(std::string text);
// When the log holds text, shows it in the message log dialog under the title (empty: the
// dialog's own caption "Message") and then empties it.
void ShowMessageLog(std::string title);
// Empties the log.
void ClearMessageLog();

// Keeps the log as it was before it lived: for work done ahead of its turn, whose complaints are
// made again, and logged, when the work is done at its turn.
class CMessageLogMute {
public:
    CMessageLogMute() : kept(messageLogText.size()) {}
    ~CMessageLogMute() { messageLogText.resize(kept); }
    CMessageLogMute(const CMessageLogMute&) = delete;
    CMessageLogMute& operator=(const CMessageLogMute&) = delete;

private:
    size_t kept;
};
