/*
 * Checks a registry kept in a text file: keys named by backslash paths, typed values inside them,
 * and the errors for bad names or damaged content. A key has to be created before a value can be
 * set in it, while reading something missing gives an empty result. The tests that write a file
 * keep it in a TempWorkplace of their own, so they share no values.
 */
#include "platform/registry.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Registry, DefaultFileFollowsXdgConfigHome) {
    TempWorkplace work;
    EXPECT_EQ(CRegistry::DefaultFile(), work.ConfigHome() / "KOVA" / "registry.ini");
}

TEST(Registry, KeysAreCreatedWithTheirParentsAndMatchWithoutCase) {
    TempWorkplace work;
    const CRegistry registry(work / "KOVA" / "registry.ini");
    EXPECT_FALSE(registry.KeyExists("SOFTWARE"));
    registry.CreateKey("SOFTWARE\\KOVA\\DOMVIK\\6.0");
    for (const char* key : {"SOFTWARE", "software\\kova", "SOFTWARE\\KOVA\\DOMVIK\\6.0"})
        EXPECT_TRUE(registry.KeyExists(key)) << key;
    // A name that merely begins like an existing key is no key: the match has to cover the whole
    // last part.
    EXPECT_FALSE(registry.KeyExists("SOFTWARE\\KOVA\\DOMVIK\\6.0Beta"));

    registry.SetValue("SOFTWARE\\KOVA\\DOMVIK\\6.0", "INIPath", RegistryValue::FromText("/a/"));
    // Key and value name differ only in case from the line above, so this replaces /a/ instead of
    // adding a second value.
    registry.SetValue("software\\kova\\domvik\\6.0", "inipath", RegistryValue::FromText("/b/"));
    EXPECT_EQ(registry.GetValue("SOFTWARE\\KOVA\\DOMVIK\\6.0", "INIPATH"),
              RegistryValue::FromText("/b/"));
    // A value is found in its own key only, not from the parent, and a missing key reads like a
    // missing value, without an exception.
    EXPECT_FALSE(registry.GetValue("SOFTWARE\\KOVA", "INIPath"));
    EXPECT_FALSE(registry.GetValue("SOFTWARE\\OTHER", "INIPath"));
}

TEST(Registry, EveryTypeSurvivesTheFile) {
    TempWorkplace work;
    const CRegistry registry(work / "registry.ini");
    registry.CreateKey("K");
    // These hold what a file of lines could lose: a line break, separators, empty data, zero
    // bytes, an empty entry in a list. The last is a text without its closing zero, which must
    // come back without one.
    const std::vector<RegistryValue> values = {
        RegistryValue::FromText("C:\\Data\\ with blanks = and ;"),
        RegistryValue::FromText("line\nbreak"),
        RegistryValue::FromText(""),
        RegistryValue::FromBytes({0, 1, 0xfe, 0xff}),
        RegistryValue::FromBytes({}),
        RegistryValue::FromMultiText({"one", "", "two"}),
        {RegistryType::Text, {'n', 'o', ' ', 'e', 'n', 'd'}},
    };
    for (size_t i = 0; i < values.size(); ++i)
        registry.SetValue("K", "v" + std::to_string(i), values[i]);
    // Reading starts after the last write, so a write that harmed an earlier value shows here.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(registry.GetValue("K", "v" + std::to_string(i)), values[i]) << i;
    // A plain text stays readable in the file.
    EXPECT_NE(TempWorkplace::ReadFile(registry.File()).find("v0=text:C:\\Data\\ with blanks"),
              std::string::npos);
}

TEST(Registry, ValuesReadAsTextsAndMultiTexts) {
    const auto multi = RegistryValue::FromMultiText({"a", "bc"});
    // Each text ends with a zero and the list with one more: a 0 b c 0 0 makes 6 bytes. AsText
    // stops at the first zero.
    EXPECT_EQ(multi.data.size(), 6u);
    EXPECT_EQ(multi.AsMultiText(), (std::vector<std::string>{"a", "bc"}));
    EXPECT_EQ(multi.AsText(), "a");
    // Empty entries are skipped and a text without its closing zero is dropped.
    const RegistryValue odd{RegistryType::MultiText, {0, 0, 'x', 0, 0, 'y', 0, 'z'}};
    EXPECT_EQ(odd.AsMultiText(), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(RegistryValue::FromMultiText({"", ""}).AsMultiText().empty());
    EXPECT_EQ(RegistryValue::FromText("single").AsMultiText(),
              (std::vector<std::string>{"single"}));
}

TEST(Registry, FailuresCarryTheirCause) {
    TempWorkplace work;
    const CRegistry registry(work / "registry.ini");
    // SetValue creates no key on the way, unlike CreateKey, which adds the parents.
    EXPECT_THROW(registry.SetValue("Missing", "v", RegistryValue::FromText("x")), CRegistryError);
    registry.CreateKey("K");
    EXPECT_THROW(registry.SetValue("K", "a=b", RegistryValue::FromText("x")), CRegistryError);
    EXPECT_THROW(registry.CreateKey("bad\nkey"), CRegistryError);

    // Building the object does not throw on the damaged file; the first question about a key does,
    // and its message names the line, counted from 1.
    const CRegistry broken(work.WriteFile("broken.ini", "[K]\nvalue without a type\n"));
    try {
        broken.KeyExists("K");
        FAIL() << "a damaged file must not read as a registry";
    } catch (const CRegistryError& error) {
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos) << error.what();
    }
}

TEST(Registry, WritingDependsOnTheFolderPermissions) {
    TempWorkplace work;
    const auto folder = work / "locked";
    std::filesystem::create_directories(folder);
    const CRegistry inside(folder / "KOVA" / "registry.ini");
    // The KOVA folder does not exist yet, so the answer has to come from the folder above it.
    EXPECT_TRUE(inside.CanWrite());
    chmod(folder.c_str(), 0555);
    EXPECT_FALSE(inside.CanWrite());
    EXPECT_FALSE(CRegistry(folder / "registry.ini").CanWrite());
    chmod(folder.c_str(), 0755);
}
