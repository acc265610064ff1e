#pragma once

#include <string>

// The process-wide message log: the complaints of one check or calculation pass, shown together
// once at the end of the pass and then emptied.
extern std::string messageLogText;

// Starts a pass with an empty log.
void BeginMessageLog();
// Appends a message, its line feeds turned into CR LF, followed by an empty line.
void AddToMessageLog(std::string text);
// Empties the log.
void ClearMessageLog();
