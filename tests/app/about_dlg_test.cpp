/*
 * Checks the texts of the about box against the build's version macro and the date of the running
 * executable, then the version and date helpers on other files.
 */
#include "app/about_dlg.h"
#include "platform/executable_path.h"
#include "resources/about_dlg_template.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(AboutBox, ShowsTheBuildsVersionAndTheProgramsDate) {
    ScriptedAnswerer answers;
    std::string version, date;
    // Registered before the box opens: the handler copies the label texts while the dialog exists,
    // then clicks OK to close it.
    answers.Dialog([&](QDialog& dialog) {
        auto& about = dynamic_cast<CAboutDlg&>(dialog);
        version = about.Control<QLabel>(IDC_VERSION_TEXT)->text().toStdString();
        date = about.Control<QLabel>(IDC_COMPILE_DATE)->text().toStdString();
        about.Control<QAbstractButton>(IDOK)->click();
    });
    ShowAboutBox();
    EXPECT_EQ(answers.dialogTitles, std::vector<std::string>{"About DomVik"});
    EXPECT_EQ(version, "DomVik 6.0 (" DOMVIK_VERSION ")");
    // The comparison below uses the program's own date function, so this pattern is the separate
    // check of the format.
    EXPECT_TRUE(
        QRegularExpression(R"(^\d\d/\d\d/\d{4}$)").match(QString::fromStdString(date)).hasMatch())
        << date;
    EXPECT_EQ(date, FileDateText(ExecutablePath()));
}

TEST(AboutBox, OtherFilesHaveNoVersion) {
    TempWorkplace work;
    const auto file = work.WriteFile("other", "x");
    EXPECT_EQ(GetFileVersionString(file), "Unavailable");
    EXPECT_EQ(GetFileVersionString(ExecutablePath(), "CompanyName"), "Unavailable");
    EXPECT_EQ(GetFileVersionString(ExecutablePath()), DOMVIK_VERSION);
    // Only requires that two missing files give the same text, whatever it is.
    EXPECT_EQ(FileDateText(work / "missing"), FileDateText(work / "also missing"));
}
