#pragma once

// The program's command line read the way the desktop framework's standard parser reads it. The
// program has no options of its own: the switches "Embedding" and "Automation" (after '/' or
// '-', any letter case) turn the splash window off.
//     const auto info = CCommandLineInfo::Parse(arguments);
//     CSplashWnd::EnableSplashScreen(info.showSplash);

#include <string>
#include <vector>

struct CCommandLineInfo {
    bool showSplash = true;

    // The arguments without the program's own name.
    static CCommandLineInfo Parse(const std::vector<std::string>& arguments);
};
