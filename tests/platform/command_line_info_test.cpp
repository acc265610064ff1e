/*
 * Parses argument lists and checks when the splash stays on: a full switch word behind a slash or
 * dash turns it off, in capitals too, while a bare or shortened word does not.
 */
#include "platform/command_line_info.h"

#include <gtest/gtest.h>

TEST(CommandLineInfo, EmbeddingOrAutomationTurnsTheSplashOff) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"/Embedding"}, false},
        {{"-AUTOMATION"}, false},
        {{"-automation", "x.db"}, false},
        {{"Embedding"}, true},
        {{"/Embed"}, true},
        {{"/"}, true},
    };
    for (const auto& [arguments, showSplash] : cases)
        EXPECT_EQ(CCommandLineInfo::Parse(arguments).showSplash, showSplash)
            << (arguments.empty() ? "" : arguments[0]);
}
