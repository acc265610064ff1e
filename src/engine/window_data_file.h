#pragma once

#include <array>
#include <string>

// Frame data of one window for the decks, in deck units.
struct WindowFrame {
    double width = 0;       // ft
    double conductance = 0; // Btu/h-ft2-F
};

// Reads the frame data of the five orientations' windows (window IDs in deck text, North to
// Skylight) from the companion window program's data file. False with the reason in message.
bool ReadWindowFrames(const std::string& path, const std::array<std::string, 5>& windowTypes,
                      std::array<WindowFrame, 5>& frames, std::string& message);
