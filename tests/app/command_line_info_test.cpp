/*
 * Checks which arguments suppress the splash: the whole word after a single slash or dash, also
 * behind another argument; a bare word, a longer word or a double dash leaves it on.
 */
#include "app/command_line_info.h"

#include <gtest/gtest.h>

TEST(CommandLineInfo, EmbeddingOrAutomationStartsWithoutTheSplash) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, true},
        {{"house.db"}, true},
        {{"/Embedding"}, false},
        {{"-automation"}, false},
        {{"x.db", "/AUTOMATION"}, false},
        {{"Embedding"}, true},
        {{"/Embeddings"}, true},
        {{"--Embedding"}, true},
    };
    for (const auto& [arguments, showSplash] : cases) {
        SCOPED_TRACE(arguments.empty() ? "" : arguments.back());
        EXPECT_EQ(CCommandLineInfo::Parse(arguments).showSplash, showSplash);
    }
}
