/*
 * Starts the application object inside a temporary workplace and checks which settings file it
 * settles on. Questions are answered by a script prepared before InitInstance, and the recorded
 * messages show whether the user was asked.
 */
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

// theApp outlives each test, so its window and profile path are reset here. The destructor body
// runs before work is destroyed, so the window closes while its files still exist.
struct FirstStartFixture : ::testing::Test {
    TempWorkplace work;
    ~FirstStartFixture() override {
        theApp.DestroyMainFrame();
        theApp.SetProfileFile({});
    }
};

using FirstStart = FirstStartFixture;

} // namespace

TEST_F(FirstStart, CancellingTheFileChoiceEndsStartUpWithNothingWritten) {
    ScriptedAnswerer answers;
    answers.File(std::nullopt);
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_FALSE(theApp.mainFrame);
    EXPECT_TRUE(theApp.ProfileFile().empty());
    EXPECT_FALSE(std::filesystem::exists(work.ConfigHome() / "KOVA" / "Settings"));
}

TEST_F(FirstStart, AcceptedDefaultFileIsUsedAndFoundSilentlyNextTime) {
    const auto ini = work.ConfigHome() / "KOVA" / "Settings" / "Domvik6.ini";
    // The settings name a copy of the sample database, so the one scripted answer is enough for
    // the start to succeed.
    work.WriteFile("config/KOVA/Settings/Domvik6.ini",
                   "[Domvik]\nCurrentDb=" + CopySampleDatabase(work).string() + "\n");
    ScriptedAnswerer answers;
    answers.Message(IDYES);
    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_TRUE(theApp.mainFrame);
    EXPECT_EQ(theApp.ProfileFile(), ini);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text,
              "'" + ini.string() +
                  "' has been found.\r\n\nDo you want to make it as default INI "
                  "file?");

    // Imitates a restart within one process: with the path cleared, the second InitInstance has to
    // find the file by itself.
    theApp.DestroyMainFrame();
    theApp.ExitInstance();
    theApp.SetProfileFile({});
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(theApp.ProfileFile(), ini);
    EXPECT_EQ(answers.messages.size(), 1u) << "no question at the second start";
}
