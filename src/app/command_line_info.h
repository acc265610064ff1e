#pragma once

// What the command line asks of start-up. The program has no options of its own; like every
// program of its kind it starts without the splash window when it is started for embedding or
// automation ("/Embedding", "-Automation", in any letter case).
//     CCommandLineInfo info = CCommandLineInfo::Parse(arguments);   // without the program name
//     CSplashWnd::EnableSplashScreen(info.showSplash);

#include <string>
#include <vector>

class CCommandLineInfo {
public:
    static CCommandLineInfo Parse(const std::vector<std::string>& arguments);

    bool showSplash = true;
};
