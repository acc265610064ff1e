/*
 * Runs the report display on a file in a temporary folder and checks what it shows, saves, prints
 * and hands back to its caller. Tests that go through Run queue their answers before the display
 * opens: first a script that works the display's own controls, then replies to the file, print or
 * message dialogs those clicks bring up. Run blocks in DoModal until the script ends the display,
 * so the assertions afterwards read the closed display and the answerer's records. The resizing
 * test shows the display without a modal loop instead.
 */
#include "app/domvik_app.h"
#include "house/rtf_display.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontInfo>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

constexpr int IDC_PRINT = 1159;
constexpr int IDC_SAVE = 3;
constexpr int IDC_TEXT = 1238;
constexpr int IDC_WRAP = 1222;

const std::string kReport = "House Data\n==========\nID:                1\n"
                            "Cost                       $ 123.45          $  67.80\n";

struct RtfDisplayTest : ::testing::Test {
    // Members initialize in this order, so the folder exists before the next two write their files
    // into it.
    TempWorkplace work;
    std::filesystem::path iniFile = work.WriteFile("Domvik6.ini", "[VESTRA5]\nReportFontName=\n");
    std::filesystem::path report = work.WriteFile("domvikReport.tmp", kReport);
    ScriptedAnswerer answers;

    RtfDisplayTest() { theApp.SetProfileFile(iniFile); }
    // This body runs before the members are destroyed, so the profile has let go of the ini file
    // by the time its folder goes.
    ~RtfDisplayTest() override { theApp.SetProfileFile({}); }

    // Runs a display on the report; the script acts in it and ends it. Answers to what the
    // display asks come after the display's own.
    int Run(CRTFDisplay& display, std::function<void(CRTFDisplay&)> script, bool wrap = false,
            const std::function<void()>& furtherAnswers = {}) {
        display.reportPath = report.string();
        display.wrapColumns = wrap;
        // The script is copied into the answer. The cast to a reference throws std::bad_cast if a
        // dialog of another type takes this answer.
        answers.Dialog([script](QDialog& dialog) { script(dynamic_cast<CRTFDisplay&>(dialog)); });
        if (furtherAnswers)
            furtherAnswers();
        return display.DoModal();
    }
    static void Save(CRTFDisplay& display) { Click(display, IDC_SAVE); }
    static void Click(CRTFDisplay& display, int id) {
        display.Control<QAbstractButton>(id)->click();
    }
};

TEST_F(RtfDisplayTest, ShowsTheFileReadOnlyUnwrappedInAFixedPitchFont) {
    CRTFDisplay display;
    Run(display, [](CRTFDisplay& d) { Click(d, IDOK); });
    EXPECT_EQ(answers.dialogTitles.at(0), "Report " + report.string());
    QTextEdit* text = display.RichText();
    EXPECT_EQ(text->toPlainText().toStdString(), kReport);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->lineWrapMode(), QTextEdit::NoWrap);
    // An empty font setting gives "Courier", written back, shown in a fixed-pitch face.
    EXPECT_EQ(text->font().family().toStdString(), "Courier");
    // QFontInfo describes the face really used, so this also holds where no font named Courier is
    // installed and another stands in.
    EXPECT_TRUE(QFontInfo(text->document()->defaultFont()).fixedPitch());
    // Only the face changes: the size is the dialog's own.
    EXPECT_EQ(text->document()->defaultFont().pointSizeF(), display.font().pointSizeF());
    EXPECT_EQ(theApp.GetProfileString("VESTRA5", "ReportFontName"), "Courier");
}

TEST_F(RtfDisplayTest, WrapColumnsReachesTheCallerUnlessEscaped) {
    const struct {
        const char* what;
        bool wrap;
        std::function<void(CRTFDisplay&)> script;
        int code;
        bool wrapAfter;
    } cases[] = {
        {"a click on the check", false, [](CRTFDisplay& d) { Click(d, IDC_WRAP); }, IDOK, true},
        {"a click off the check", true, [](CRTFDisplay& d) { Click(d, IDC_WRAP); }, IDOK, false},
        {"Escape after the check changed", true,
         [](CRTFDisplay& d) {
             // The check goes off but the display is rejected, so the caller's true must survive:
             // the flag is handed back only on IDOK.
             d.Control<QAbstractButton>(IDC_WRAP)->setChecked(false);
             d.reject();
         },
         IDCANCEL, true},
        {"Close", true, [](CRTFDisplay& d) { Click(d, IDOK); }, IDOK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRTFDisplay display;
        EXPECT_EQ(Run(display, c.script, c.wrap), c.code);
        EXPECT_EQ(display.wrapColumns, c.wrapAfter);
    }
}

TEST_F(RtfDisplayTest, SaveCopiesTheReportAndClosesWhateverHappens) {
    // The target already exists with other text, so equality with the whole report shows that it
    // is replaced, not appended to.
    const auto target = work.WriteFile("copy.txt", "an older file");
    CRTFDisplay display;
    EXPECT_EQ(Run(display, Save, false, [&] { answers.File(target); }), IDOK);
    EXPECT_EQ(TempWorkplace::ReadFile(target), kReport);
    ASSERT_EQ(answers.files.size(), 1u);
    EXPECT_EQ(answers.files[0].defaultExtension, "txt");
    ASSERT_EQ(answers.files[0].filters.size(), 1u);
    EXPECT_EQ(answers.files[0].filters[0].description, "Text Files (*.txt)");
    EXPECT_EQ(answers.files[0].filters[0].patterns, "*.txt");
    EXPECT_TRUE(answers.files[0].confirmOverwrite);

    // Cancelled: nothing copied, closed all the same.
    CRTFDisplay cancelled;
    EXPECT_EQ(Run(cancelled, Save, false, [&] { answers.File(std::nullopt); }), IDOK);
    EXPECT_TRUE(answers.messages.empty());

    // A copy that fails names its target.
    const auto nowhere = work / "missing folder" / "copy.txt";
    CRTFDisplay failed;
    EXPECT_EQ(Run(failed, Save, false, [&] { answers.File(nowhere).Message(IDOK); }), IDOK);
    ASSERT_EQ(answers.messages.size(), 1u);
    // rfind from position 0 finds the text only at the very start, so this is a prefix test; the
    // reason after the colon is left open.
    EXPECT_EQ(answers.messages[0].text.rfind(
                  "The report could not be saved as " + nowhere.string() + ": ", 0),
              0u)
        << answers.messages[0].text;
}

TEST_F(RtfDisplayTest, PrintsToTheChosenPrinter) {
    const auto pdf = work / "report.pdf";
    CRTFDisplay display;
    Run(
        display,
        [](CRTFDisplay& d) {
            // Answers are used in order: the first click prints to the PDF, the second gets no
            // printer, and the display stays open for IDOK.
            Click(d, IDC_PRINT);
            Click(d, IDC_PRINT); // cancelled
            Click(d, IDOK);
        },
        false, [&] { answers.Print(pdf).Print(std::nullopt); });
    EXPECT_EQ(answers.printDialogs, 2);
    const std::string printed = TempWorkplace::ReadFile(pdf);
    EXPECT_EQ(printed.rfind("%PDF", 0), 0u);
    // The newline matters: without it the search would also match "/Type /Pages", the page tree,
    // and prove no page.
    EXPECT_NE(printed.find("/Type /Page\n"), std::string::npos);
}

TEST_F(RtfDisplayTest, TheTextFollowsTheDialogsSize) {
    CRTFDisplay display;
    display.show();
    for (const QSize size : {QSize(1200, 900), QSize(700, 400)}) {
        display.resize(size);
        QCoreApplication::processEvents();
        const QRect text = display.Control(IDC_TEXT)->geometry();
        // A margin of 5 stays on the right and below: at 1200 by 900 the text ends at 1195 and
        // 895, at 700 by 400 at 695 and 395.
        EXPECT_EQ(display.width() - (text.x() + text.width()), 5);
        EXPECT_EQ(display.height() - (text.y() + text.height()), 5);
        EXPECT_EQ(display.RichText()->size(), text.size());
    }
}

} // namespace
