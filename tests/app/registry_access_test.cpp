/*
 * Checks how CRegistryAccess opens or creates the key chain SOFTWARE, KOVA, DOMVIK, 6.0 and reads
 * and writes the ini file's folder and name in the last key. The tests prepare a private registry
 * file through CRegistry, run the access object on it, then look at the stored values and at the
 * reports gathered in infos. OpenOrCreateKeys() returns 0 when the chain was there, 1 when
 * something was created and -1 on failure. The reading tests call it first; SetIniPath() is used
 * on a new object without it.
 */
#include "app/registry_access.h"
#include "info_messages.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::string maker = "SOFTWARE\\KOVA";
const std::string product = maker + "\\DOMVIK";
const std::string version = product + "\\6.0";

// A private registry; Lock() takes away the right to write it, as for a user who is not an
// administrator.
struct RegistryFixture : ::testing::Test {
    // Members are built in the order they are declared, so the workplace stands before
    // DefaultFile() is asked where the registry lies.
    TempWorkplace work;
    CRegistry registry{CRegistry::DefaultFile()};
    ScriptedAnswerer answers;
    std::vector<std::string> infos;

    // Mode 0555 still lets the folder be read and entered, but no file be created in it. A process
    // running as root ignores these bits, so the tests that call this need an ordinary user.
    void Lock() {
        const auto folder = work.ConfigHome() / "KOVA";
        std::filesystem::create_directories(folder);
        chmod(folder.c_str(), 0555);
    }
    // Keeps a missing value apart from an empty one, which SetIniPath() stores as the folder of a
    // bare file name.
    std::string Text(const std::string& key, const std::string& name) const {
        const auto value = registry.GetValue(key, name);
        return value ? value->AsText() : "<missing>";
    }
};

using RegistryAccess = RegistryFixture;

} // namespace

TEST_F(RegistryAccess, AdministratorCreatesWhatIsMissing) {
    struct Case {
        const char* existing; // key present before the call, or none
        // True when the maker key was missing before the call; GUID and Update_Servers are written
        // only then.
        bool firstRun;
        const char* suffixAfter; // only tried when the product key existed
    };
    for (const Case& c : {Case{nullptr, true, "Beta"}, Case{"SOFTWARE\\KOVA", false, "Beta"},
                          Case{"SOFTWARE\\KOVA\\DOMVIK", false, ""}}) {
        // A workplace for each case keeps the keys made by the case before from counting as
        // existing. The store is built after it for the same reason.
        TempWorkplace fresh;
        const CRegistry store(CRegistry::DefaultFile());
        if (c.existing)
            store.CreateKey(c.existing);
        CRegistryAccess access(store);
        // Passed in and out. With the product key present, 6.0Beta is looked for, not found, and
        // the suffix comes back empty. In the other two cases it stays "Beta", although the key
        // made is plain 6.0.
        std::string suffix = "Beta";
        EXPECT_EQ(access.OpenOrCreateKeys(suffix), 1);
        EXPECT_EQ(suffix, c.suffixAfter);
        EXPECT_EQ(access.VersionKeyName(), "6.0");
        EXPECT_EQ(store.GetValue(version, "INIFileName"), RegistryValue::FromText("Domvik6.ini"));
        EXPECT_EQ(store.GetValue(maker, "GUID").has_value(), c.firstRun);
        EXPECT_EQ(store.GetValue(maker, "Update_Servers").has_value(), c.firstRun);
    }
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(RegistryAccess, ExistingChainIsOpenedAndReadWithoutWriteRights) {
    registry.CreateKey(version);
    registry.SetValue(version, "INIFileName", RegistryValue::FromText("Domvik6.ini"));
    registry.SetValue(version, "INIPath", RegistryValue::FromText("/data/"));
    const auto before = TempWorkplace::ReadFile(registry.File());
    // Locked only after the keys and values are written, since the registry file lies in the
    // folder that loses its write right.
    Lock();
    CRegistryAccess access(registry);
    std::string suffix;
    EXPECT_EQ(access.OpenOrCreateKeys(suffix), 0);
    EXPECT_EQ(access.GetIniPath(), "/data/");
    EXPECT_EQ(access.GetIniFileName(), "Domvik6.ini");
    EXPECT_TRUE(access.HasIniPath());
    EXPECT_EQ(TempWorkplace::ReadFile(registry.File()), before);
}

TEST_F(RegistryAccess, MissingKeyWithoutWriteRightsEndsWithOneMessage) {
    // Each turn adds one key to those left by the turn before, so the first missing key is KOVA,
    // then DOMVIK, then 6.0.
    for (const char* existing : {"SOFTWARE", "SOFTWARE\\KOVA", "SOFTWARE\\KOVA\\DOMVIK"}) {
        registry.CreateKey(existing);
        Lock();
        answers.Dialog(CloseInfo(infos));
        CRegistryAccess access(registry);
        std::string suffix;
        EXPECT_EQ(access.OpenOrCreateKeys(suffix), -1) << existing;
        EXPECT_FALSE(registry.KeyExists(version));
        // Gives the write right back, which CreateKey() needs in the next turn.
        chmod((work.ConfigHome() / "KOVA").c_str(), 0755);
    }
    // One report a turn, even in the first, where three keys of the chain are missing.
    ASSERT_EQ(infos.size(), 3u);
    for (const auto& text : infos)
        EXPECT_EQ(text, CRegistryAccess::AdministratorMessage());
    EXPECT_TRUE(CRegistryAccess::AdministratorMessage().starts_with(
        "There is a problem with the registry, please close the program and start it as an "
        "administrator. Please visit the Knowledge base at: "));
    EXPECT_TRUE(CRegistryAccess::AdministratorMessage().ends_with(" for more info."));
}

TEST_F(RegistryAccess, SuffixedVersionKeyIsUsedOnlyWhenItExists) {
    registry.CreateKey(version);
    registry.CreateKey(version + "Beta");
    // The two keys hold different paths, so the path read shows which key was opened. "Gamma" has
    // no key of its own and falls back to 6.0 with its suffix emptied.
    registry.SetValue(version, "INIPath", RegistryValue::FromText("/plain/"));
    registry.SetValue(version + "Beta", "INIPath", RegistryValue::FromText("/beta/"));
    struct Case {
        std::string suffix, suffixAfter, keyName, path;
    };
    for (const Case& c : {Case{"Beta", "Beta", "6.0Beta", "/beta/"},
                          Case{"Gamma", "", "6.0", "/plain/"}, Case{"", "", "6.0", "/plain/"}}) {
        CRegistryAccess access(registry);
        std::string suffix = c.suffix;
        EXPECT_EQ(access.OpenOrCreateKeys(suffix), 0);
        EXPECT_EQ(suffix, c.suffixAfter);
        EXPECT_EQ(access.VersionKeyName(), c.keyName);
        EXPECT_EQ(access.GetIniPath(), c.path);
    }
}

TEST_F(RegistryAccess, ValueReadsReportWhatIsMissingOrTooLong) {
    registry.CreateKey(version);
    // The longest text that can be read: maxValueBytes - 1 characters. One more, as set further
    // down, turns the read into a report and an empty result.
    const std::string longest(CRegistryAccess::maxValueBytes - 1, 'x');
    registry.SetValue(version, "INIPath", RegistryValue::FromText(longest));
    registry.SetValue(version, "INIFileName", {RegistryType::Binary, {'a', 'b', 0, 'c'}});
    CRegistryAccess access(registry);
    std::string suffix;
    ASSERT_EQ(access.OpenOrCreateKeys(suffix), 0);
    EXPECT_EQ(access.GetIniPath(), longest);
    EXPECT_EQ(access.GetIniFileName(), "ab") << "any type reads up to its first zero";

    registry.SetValue(version, "INIPath", RegistryValue::FromText(longest + "x"));
    registry.SetValue(version, "INIFileName", RegistryValue::FromText(""));
    answers.Dialog(CloseInfo(infos));
    EXPECT_EQ(access.GetIniPath(), "");
    EXPECT_FALSE(access.HasIniPath());
    EXPECT_EQ(access.GetIniFileName(), "");
    // The over-long text is reported once, though HasIniPath() asks after it too, and the empty
    // INIFileName is not reported at all.
    EXPECT_EQ(infos, std::vector<std::string>{"Error reading from registry value name: INIPath"});
}

TEST_F(RegistryAccess, MissingKeyOfTheChainIsNamedInTheReport) {
    registry.CreateKey(product);
    CRegistryAccess access(registry);
    std::string suffix;
    // The version key is made, then taken away behind the object's back.
    ASSERT_EQ(access.OpenOrCreateKeys(suffix), 1);
    // Removing the file and making only the product key again leaves 6.0 missing although the
    // object has opened it. The read has to notice this, and its report names the missing key
    // alone, not the whole chain.
    std::filesystem::remove(registry.File());
    registry.CreateKey(product);
    answers.Dialog(CloseInfo(infos));
    EXPECT_EQ(access.GetIniFileName(), "");
    EXPECT_EQ(infos, std::vector<std::string>{"Error opening registry key: 6.0"});
}

TEST_F(RegistryAccess, DamagedRegistryFileEndsWithItsReport) {
    // The second line is neither a section nor a name with a value. The damage shows at the first
    // key of the chain, so SOFTWARE is the one reported and nothing deeper.
    work.WriteFile("config/KOVA/registry.ini", "[SOFTWARE]\nnot a value\n");
    answers.Dialog(CloseInfo(infos));
    CRegistryAccess access(registry);
    std::string suffix;
    EXPECT_EQ(access.OpenOrCreateKeys(suffix), -1);
    EXPECT_EQ(infos, std::vector<std::string>{"Error opening registry key: SOFTWARE"});
}

TEST_F(RegistryAccess, SetIniPathRecordsFolderAndFileName) {
    struct Case {
        const char* path;
        const char* folder;
        const char* fileName;
    };
    registry.CreateKey(version);
    registry.SetValue(version, "INIFileName", RegistryValue::FromText("Domvik6.ini"));
    // Separators at the end are dropped before the path is split: "/data/Mine.ini//" becomes
    // "/data/Mine.ini", then "/data/" and "Mine.ini". A bare name stores an empty folder,
    // replacing the one from the case before.
    for (const Case& c : {Case{"/data/Domvik6.ini", "/data/", "Domvik6.ini"},
                          Case{"/data/Mine.ini//", "/data/", "Mine.ini"},
                          Case{"C:\\Data\\Domvik6.ini\\", "C:\\Data\\", "Domvik6.ini"},
                          Case{"Other.ini", "", "Other.ini"}}) {
        CRegistryAccess(registry).SetIniPath(c.path);
        EXPECT_EQ(Text(version, "INIPath"), c.folder) << c.path;
        EXPECT_EQ(Text(version, "INIFileName"), c.fileName) << c.path;
    }
}

TEST_F(RegistryAccess, SetIniPathWithoutWriteRightsRecordsNothing) {
    Lock();
    answers.Dialog(CloseInfo(infos));
    // No key exists yet, so the path can be recorded only by creating the chain, which the locked
    // folder prevents.
    CRegistryAccess(registry).SetIniPath("/data/Domvik6.ini");
    EXPECT_EQ(infos, std::vector<std::string>{CRegistryAccess::AdministratorMessage()});
    EXPECT_FALSE(registry.KeyExists(version));
}
