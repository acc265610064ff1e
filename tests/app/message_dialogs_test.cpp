/*
 * These tests open the modal message boxes and answer them from scripts: a callback queued on
 * ScriptedAnswerer runs once the box is open, checks it and closes it, and only then does the
 * asking function return. AskYesNo gives 1 for yes, 0 for no and -1 for cancel. A "Yes to All"
 * answer outlives the call that received it, so the test of it starts with a reset.
 */
#include "app/message_dialogs.h"
#include "app/ok_dlg.h"
#include "app/yes_no_dlg.h"
#include "resources/ok_dlg_template.h"
#include "resources/yes_no_dlg_template.h"
#include "support/scripted_answerer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A script that checks the shown box and then acts on it.
std::function<void(QDialog&)> Inspect(std::function<void(CTemplateDialog&)> check) {
    // The check is captured by copy because the script runs later, after Inspect has returned.
    return [check](QDialog& dialog) {
        auto* box = dynamic_cast<CTemplateDialog*>(&dialog);
        // A failed assertion leaves the script here, so the check does not run on a null box.
        ASSERT_TRUE(box);
        check(*box);
    };
}

QString Text(const CTemplateDialog& box) {
    // The information box and the question box both keep their message in the label with this ID.
    return box.Control<QLabel>(1253)->text();
}

} // namespace

TEST(MessageDialogs, InfoMessageShowsTheTextUnderItsTitle) {
    ScriptedAnswerer answers;
    answers.Dialog(Inspect([](CTemplateDialog& box) {
        EXPECT_EQ(Text(box), "Registry key missing");
        EXPECT_EQ(box.windowTitle(), "Information");
        box.Control<QAbstractButton>(IDOK)->click();
    }));
    answers.Dialog(Inspect([](CTemplateDialog& box) {
        EXPECT_EQ(box.windowTitle(), "INI File");
        box.reject();
    }));
    ShowInfoMessage("Registry key missing");
    ShowInfoMessage("x", "INI File");
    EXPECT_TRUE(answers.Done());
}

TEST(MessageDialogs, ModelessInfoBoxHidesOnOkAndLives) {
    COKDlg box(true);
    box.text = "Working";
    // Passing false moves the text member into the controls; the label would not show it
    // otherwise.
    box.UpdateData(false);
    box.show();
    box.Control<QAbstractButton>(IDOK)->click();
    // The box is only hidden, so the caller can still use it and remains its owner.
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(Text(box), "Working");
}

TEST(MessageDialogs, AskYesNoMapsEveryWayOut) {
    struct Case {
        const char* name;
        std::function<void(CTemplateDialog&)> act;
        int expected;
    };
    const auto click = [](int id) {
        return [id](CTemplateDialog& box) { box.Control<QAbstractButton>(id)->click(); };
    };
    const Case cases[] = {
        {"yes", click(IDOK), 1},
        {"no", click(IDC_YES_NO_NO), 0},
        {"cancel", click(IDCANCEL), -1},
        {"escape", [](CTemplateDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }, -1},
        {"close box",
         [](CTemplateDialog& box) {
             box.show();
             box.close();
         },
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new answerer for each case keeps a leftover script from reaching the next one.
        ScriptedAnswerer answers;
        answers.Dialog(Inspect(c.act));
        EXPECT_EQ(AskYesNo("Overwrite?", true, false), c.expected);
    }
}

TEST(MessageDialogs, QuestionBoxShowsItsButtonsTitleAndShortensForShortTexts) {
    // The two lengths sit on either side of the limit: 99 characters shorten the box, 100 leave it
    // at full height.
    const std::string shortText(99, 'q');
    const std::string longText(100, 'q');
    const int fullHeight = CYesNoDlg().height();
    ScriptedAnswerer answers;
    answers.Dialog(Inspect([&](CTemplateDialog& box) {
        EXPECT_EQ(Text(box).toStdString(), shortText);
        EXPECT_EQ(box.windowTitle(), "");
        // The product is cut to a whole number, so a full height of 201 would give 160.
        EXPECT_EQ(box.height(), static_cast<int>(0.8 * fullHeight));
        EXPECT_TRUE(box.Control(IDCANCEL)->isHidden());
        EXPECT_TRUE(box.Control(IDC_YES_NO_YES_TO_ALL)->isHidden());
        // Without a Cancel button Escape still cancels.
        QTest::keyClick(&box, Qt::Key_Escape);
    }));
    answers.Dialog(Inspect([&](CTemplateDialog& box) {
        EXPECT_EQ(box.height(), fullHeight);
        EXPECT_EQ(box.windowTitle(), "Copy");
        EXPECT_FALSE(box.Control(IDCANCEL)->isHidden());
        EXPECT_FALSE(box.Control(IDC_YES_NO_YES_TO_ALL)->isHidden());
        box.Control<QAbstractButton>(IDC_YES_NO_NO)->click();
    }));
    EXPECT_EQ(AskYesNo(shortText, false, false), -1);
    EXPECT_EQ(AskYesNo(longText, true, true, "Copy"), 0);
}

TEST(MessageDialogs, YesToAllIsRememberedUntilAQuestionWithoutItOrAReset) {
    ResetYesToAll();
    ScriptedAnswerer answers;
    answers.Press(IDC_YES_NO_YES_TO_ALL);
    EXPECT_EQ(AskYesNo("first?", true, true), 1);
    EXPECT_EQ(AskYesNo("second?", true, true), 1); // nothing shown
    // Only the first question opened a box; the second took the remembered answer.
    EXPECT_EQ(answers.dialogTitles.size(), 1u);

    // A question without "Yes to All" is asked and forgets the remembered answer.
    answers.Press(IDC_YES_NO_NO).Press(IDOK);
    EXPECT_EQ(AskYesNo("plain?", true, false), 0);
    EXPECT_EQ(AskYesNo("third?", true, true), 1);
    // The first, plain and third questions were shown. The third had to be asked because the plain
    // one cleared the memory.
    EXPECT_EQ(answers.dialogTitles.size(), 3u);

    answers.Press(IDC_YES_NO_YES_TO_ALL).Press(IDC_YES_NO_NO);
    EXPECT_EQ(AskYesNo("fourth?", true, true), 1);
    ResetYesToAll();
    // Without the reset the answer remembered from the fourth question would give 1 here and leave
    // the queued No unused.
    EXPECT_EQ(AskYesNo("fifth?", true, true), 0);
    EXPECT_TRUE(answers.Done());
}
