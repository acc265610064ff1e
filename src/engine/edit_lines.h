#pragma once

#include <string>

// A text whose lines end in CR LF, as the engine keeps messages, in the form a multi-line edit
// shows line by line (each CR LF as one line break).
std::string ToEditLines(std::string text);
