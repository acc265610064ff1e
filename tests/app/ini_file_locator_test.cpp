/*
 * These tests drive CIniFileLocator through first starts, later starts, refusals and registry
 * failures, with scripted answers in place of a user. The fixture joins a temporary workplace, a
 * registry and a ScriptedAnswerer; a test queues its answers in the order the questions will come,
 * before it calls Locate(). Each Locate() builds a new locator over the same registry, so two
 * calls in one test stand for two program starts. The checks look at the path returned, the
 * questions asked and what was left in the INIPath and INIFileName values.
 */
#include "app/ini_file_locator.h"
#include "info_messages.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::string version = "SOFTWARE\\KOVA\\DOMVIK\\6.0";
// The file name has six characters, too few to carry a suffix, so lookups with this path use the
// version key as it stands.
const std::filesystem::path executable = "/opt/domvik/bin/domvik";

struct IniFileLocatorFixture : ::testing::Test {
    TempWorkplace work;
    // Declared after work because members are initialised in order: the temporary workplace must
    // be in place before DefaultFile() is asked for the registry's path.
    CRegistry registry{CRegistry::DefaultFile()};
    ScriptedAnswerer answers;
    std::vector<std::string> infos;
    std::string suffix;

    std::filesystem::path DefaultFile() const {
        return work.ConfigHome() / "KOVA" / "Settings" / "Domvik6.ini";
    }
    std::optional<std::filesystem::path> Locate(const std::filesystem::path& exe = executable) {
        // The suffix member is an output: the locator fills it with the rest of the executable's
        // name, as the Beta test checks.
        return CIniFileLocator(exe, registry).Locate(suffix);
    }
    std::string Recorded(const std::string& name) const {
        const auto value = registry.GetValue(version, name);
        // The marker tells a value that was never recorded from one recorded as an empty text.
        return value ? value->AsText() : "<missing>";
    }
    static std::string Question(const std::filesystem::path& file, const char* how) {
        // The word passed in how depends on where the file came from: "found" for the default
        // file, "selected" for one picked in the file choice.
        return "'" + file.string() + "' has been " + how +
               ".\r\n\nDo you want to make it as default INI file?";
    }
};

using IniFileLocator = IniFileLocatorFixture;

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        // The old value is copied into a string because the pointer from getenv may not survive
        // the setenv or unsetenv below.
        if (const char* old = std::getenv(name))
            previous = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was unset before, so it is removed again rather than
    // set to an empty text.
    ~ScopedEnvironment() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name;
    std::optional<std::string> previous;
};

} // namespace

TEST(IniFileLocatorNames, SuffixIsTheRestOfALongerName) {
    // An .exe ending is dropped in either case, then the first seven characters, whatever they
    // are: "Domvik7Beta.exe" becomes "Domvik7Beta" and leaves "Beta", and "Abcdefgh" leaves "h".
    // Names of seven characters or fewer leave nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"/x/Domvik6", ""},   {"/x/DOMVIK6.EXE", ""},     {"/x/domvik6.exe", ""},
        {"/x/domvik", ""},    {"/x/Domvik6Beta", "Beta"}, {"/x/Domvik7Beta.exe", "Beta"},
        {"/x/Abcdefgh", "h"}, {"/x/Program", ""},
    };
    for (const auto& [exe, suffix] : cases)
        EXPECT_EQ(CIniFileLocator::RegistryKeySuffix(exe), suffix) << exe;
}

TEST(IniFileLocatorNames, DefaultFileFollowsTheConfigurationFolder) {
    TempWorkplace work;
    const std::filesystem::path tail = std::filesystem::path("KOVA") / "Settings" / "Domvik6.ini";
    EXPECT_EQ(CIniFileLocator::DefaultIniFile(executable), work.ConfigHome() / tail);
    // Stays in force to the end of the test, so the lookups below have to fall back, first on HOME
    // and then on the executable's own place.
    ScopedEnvironment noConfig("XDG_CONFIG_HOME", nullptr);
    {
        ScopedEnvironment home("HOME", "/home/someone");
        EXPECT_EQ(CIniFileLocator::DefaultIniFile(executable), "/home/someone/.config" / tail);
    }
    ScopedEnvironment noHome("HOME", nullptr);
    // Without either variable the folder comes from the executable: /opt/domvik/bin/domvik leads
    // to /opt/domvik/share/domvik. An empty path offers nothing to start from, so there is no
    // default file.
    EXPECT_EQ(CIniFileLocator::DefaultIniFile(executable), "/opt/domvik/share/domvik" / tail);
    EXPECT_FALSE(CIniFileLocator::DefaultIniFile(""));
}

TEST_F(IniFileLocator, FirstRunRecordsTheChoiceAndTheNextRunIsSilent) {
    // Neither folder level exists yet; accepting the file must create both, which is checked
    // below.
    const auto chosen = work / "settings" / "new" / "Mine.ini";
    answers.File(chosen).Message(IDYES);
    const std::filesystem::path start = CPrompt::StartFolder();
    EXPECT_EQ(Locate(), chosen);
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].initialPath, start / "Domvik6.ini");
    EXPECT_EQ(answers.files[0].defaultExtension, "ini");
    ASSERT_EQ(answers.files[0].filters.size(), 1u);
    EXPECT_EQ(answers.files[0].filters[0].patterns, "DOMVIK6.ini");
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, Question(chosen, "selected"));
    EXPECT_EQ(answers.messages[0].caption, "INI File");
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_TRUE(std::filesystem::is_directory(chosen.parent_path()));
    // The folder is recorded with a closing separator and the file name apart from it.
    EXPECT_EQ(Recorded("INIPath"), (work / "settings" / "new").string() + "/");
    EXPECT_EQ(Recorded("INIFileName"), "Mine.ini");

    // The recorded file has to exist for a silent start; a missing one leads back to the file
    // choice.
    work.WriteFile("settings/new/Mine.ini", "[Domvik]\n");
    EXPECT_EQ(Locate(), chosen);
    EXPECT_EQ(answers.messages.size(), 1u) << "no question at the second start";
}

TEST_F(IniFileLocator, DefaultFileIsOfferedFirst) {
    work.WriteFile("config/KOVA/Settings/Domvik6.ini", "[Domvik]\n");
    answers.Message(IDYES);
    EXPECT_EQ(Locate(), DefaultFile());
    EXPECT_EQ(answers.messages.at(0).text, Question(DefaultFile(), "found"));
    EXPECT_EQ(Recorded("INIPath"), DefaultFile().parent_path().string() + "/");
    EXPECT_EQ(Locate(), DefaultFile());
}

TEST_F(IniFileLocator, DecliningTheDefaultFileLeadsToTheFileChoice) {
    work.WriteFile("config/KOVA/Settings/Domvik6.ini", "[Domvik]\n");
    const auto chosen = work / "Domvik6.ini";
    // The first No refuses the default file, the second refuses to record the chosen one. The
    // chosen file is still used for this run.
    answers.Message(IDNO).File(chosen).Message(IDNO);
    EXPECT_EQ(Locate(), chosen);
    EXPECT_EQ(Recorded("INIPath"), "<missing>");

    // Not made the default: the next start asks again, without a registry error.
    answers.Message(IDYES);
    EXPECT_EQ(Locate(), DefaultFile());
    // Two questions came from the first start and one from the second.
    EXPECT_EQ(answers.messages.size(), 3u);
    EXPECT_TRUE(infos.empty());
}

TEST_F(IniFileLocator, CancelEndsStartUpAndWritesNoSettings) {
    answers.File(std::nullopt);
    EXPECT_FALSE(Locate());
    EXPECT_EQ(Recorded("INIPath"), "<missing>");
    EXPECT_FALSE(std::filesystem::exists(DefaultFile().parent_path()));
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(IniFileLocator, RecordedFileThatIsGoneIsChosenAgain) {
    registry.CreateKey(version);
    // The folder does not exist, so the record is complete but points at nothing.
    registry.SetValue(version, "INIPath", RegistryValue::FromText((work / "gone").string()));
    registry.SetValue(version, "INIFileName", RegistryValue::FromText("Domvik6.ini"));
    const auto chosen = work / "Domvik6.ini";
    answers.File(chosen).Message(IDNO);
    EXPECT_EQ(Locate(), chosen);
    EXPECT_EQ(Recorded("INIPath"), (work / "gone").string()) << "a No records nothing";

    // The stale record still stands after the No, so this start asks for a file again, and a
    // cancel ends it.
    answers.File(std::nullopt);
    EXPECT_FALSE(Locate());
}

TEST_F(IniFileLocator, RecordedFolderWithOrWithoutSeparator) {
    // An empty file is enough: the locator is satisfied by its presence.
    work.WriteFile("data/Domvik6.ini", "");
    registry.CreateKey(version);
    registry.SetValue(version, "INIFileName", RegistryValue::FromText("Domvik6.ini"));
    for (const std::string& folder : {(work / "data").string(), (work / "data").string() + "/"}) {
        registry.SetValue(version, "INIPath", RegistryValue::FromText(folder));
        EXPECT_EQ(Locate(), work / "data" / "Domvik6.ini") << folder;
    }
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(IniFileLocator, EmptyFileNameInTheRegistryEndsStartUp) {
    registry.CreateKey(version);
    registry.SetValue(version, "INIPath", RegistryValue::FromText(work.Dir().string()));
    // An empty name is treated as a damaged record, not as a missing one: an error message appears
    // instead of the file choice, and start-up ends even when it is answered with OK.
    registry.SetValue(version, "INIFileName", RegistryValue::FromText(""));
    answers.Message(IDOK);
    EXPECT_FALSE(Locate());
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "Error with system registry for 'SOFTWARE\\KOVA\\DOMVIK\\6.0'.\nContact KOVA.");
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::OKCancel);
}

TEST_F(IniFileLocator, SuffixedVersionKeyNamesItsOwnFile) {
    work.WriteFile("beta/Domvik6.ini", "");
    // Both keys exist but only the suffixed one has values, so the path found can only come from
    // there.
    registry.CreateKey(version);
    registry.CreateKey(version + "Beta");
    registry.SetValue(version + "Beta", "INIPath",
                      RegistryValue::FromText((work / "beta").string() + "/"));
    registry.SetValue(version + "Beta", "INIFileName", RegistryValue::FromText("Domvik6.ini"));
    EXPECT_EQ(Locate("/opt/domvik/bin/Domvik6Beta"), work / "beta" / "Domvik6.ini");
    EXPECT_EQ(suffix, "Beta");
}

TEST_F(IniFileLocator, UserWhoMayNotWriteTheRegistryIsSentAway) {
    std::filesystem::create_directories(work.ConfigHome() / "KOVA");
    // Without write permission on this folder the registry cannot store anything in it. The mode
    // binds an ordinary user only, as root may write regardless.
    chmod((work.ConfigHome() / "KOVA").c_str(), 0555);
    answers.Dialog(CloseInfo(infos));
    EXPECT_FALSE(Locate());
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_TRUE(infos[0].starts_with("There is a problem with the registry")) << infos[0];
}
