#pragma once

#include "app/app_settings.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A DOE-2 directory in a temporary folder, with the settings pointing at it and restored after.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = theSettings;
        std::filesystem::create_directories(work.Dir() / "doe2");
        theSettings.doe2Directory = (work.Dir() / "doe2").string() + "/";
        theSettings.useCustomTemplate = false;
        theSettings.useGTCModel = false;
        theSettings.windowDataPath.clear();
        theSettings.showEntireBDLFile = false;
    }
    void TearDown() override { theSettings = saved; }

    std::filesystem::path Doe2(const std::string& name) const { return work.Dir() / "doe2" / name; }
    std::filesystem::path WriteDoe2(const std::string& name, const std::string& text) const {
        return work.WriteFile("doe2/" + name, text);
    }
    std::string ReadDoe2(const std::string& name) const {
        return TempWorkplace::ReadFile(Doe2(name));
    }

    TempWorkplace work;
    CAppSettings saved;
};

// Lines joined with a line end.
inline std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}
