/*
 * Checks what the engine's dialogs show and how they close. Record queues a handler before the
 * dialog exists; the call that opens the dialog, such as DoModal, WriteInputFiles or
 * ShowMessageLog, then runs it, and the test compares the filled Shown afterwards. The tests that
 * press keys in a modal dialog queue handlers of their own. The progress window needs no answerer:
 * its tests drive it directly through Start, SetPos, StepIt and PaintNow.
 */
#include "engine/calc_results.h"
#include "engine/message_log.h"
#include "engine/sim_errors_dlg.h"
#include "engine/simulation_progress_dlg.h"
#include "engine_fixture.h"
#include "support/scripted_answerer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

// What a dialog showed when the answerer ran it.
struct Shown {
    QString title;
    QString label;
    QStringList lines;
};

// Answers the next dialog by recording its title, the label and edit lines and pressing OK.
void Record(ScriptedAnswerer& answers, Shown& shown, int labelId, int editId) {
    // The handler runs after Record has returned, so the ids are captured by value, and the
    // caller's Shown, captured by reference, must live until the dialog has closed.
    answers.Dialog([&shown, labelId, editId](QDialog& dialog) {
        auto& templated = static_cast<CTemplateDialog&>(dialog);
        shown.title = dialog.windowTitle();
        // An id of 0 means that no label is read, as in the message log test; shown.label then
        // stays empty.
        if (labelId)
            shown.label = templated.Control<QLabel>(labelId)->text();
        // split keeps empty parts, so a text ending in a line end yields a last empty string:
        // three ended lines give four entries.
        shown.lines = templated.Control<QPlainTextEdit>(editId)->toPlainText().split('\n');
        templated.Control<QPushButton>(1)->click();
    });
}

} // namespace

TEST(SimErrorsDlgTest, ShowsTheRunNameAndEachLineOfTheErrors) {
    ScriptedAnswerer answers;
    Shown shown;
    Record(answers, shown, 1250, 1212);
    CSimErrorsDlg dlg;
    dlg.runName = "12 Test House";
    dlg.errorText = "First\r\nSecond\r\nThird\r\n";
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(shown.title, "Simulation Errors");
    EXPECT_EQ(shown.label, "12 Test House");
    EXPECT_EQ(shown.lines, QStringList({"First", "Second", "Third", ""}));
    // Both labels show their whole text.
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
}

// The box opens with the focus on Close: Enter and Space close it, and the text stays as shown.
TEST(SimErrorsDlgTest, EnterOrSpaceClosesTheBox) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        ScriptedAnswerer answers;
        QString shownText;
        answers.Dialog([key, &shownText](QDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            // The key goes to the widget that holds the focus, as a user's key would, which is why
            // the window had to become active first.
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
            shownText =
                static_cast<CTemplateDialog&>(dialog).Control<QPlainTextEdit>(1212)->toPlainText();
            // A key that failed to close the dialog leaves it visible; it is ended here so that
            // the loop can go on to the next key.
            if (dialog.isVisible())
                dialog.reject();
        });
        CSimErrorsDlg dlg;
        dlg.errorText = "First\r\n";
        EXPECT_EQ(dlg.DoModal(), 1);
        // A key that had reached the text as input would have added a line end or a space to it.
        EXPECT_EQ(shownText, "First\n");
    }
}

using WriteInputFilesTest = EngineTest;

TEST_F(WriteInputFilesTest, AFailedWriteShowsTheErrorDialog) {
    theSettings.doe2Directory = (work.Dir() / "missing").string() + "/";
    ScriptedAnswerer answers;
    Shown shown;
    Record(answers, shown, 1250, 1212);
    CCalcResults calc(0);
    EXPECT_EQ(calc.WriteInputFiles(), -1);
    EXPECT_EQ(shown.label, "Creat INP file Error");
    // The cause stands on a second line.
    EXPECT_EQ(shown.lines, QStringList({"Filed to open inputsize.inp file",
                                        QString::fromStdString((work.Dir() / "missing").string() +
                                                               "/: No such file or directory")}));
    // The failure is reported through the dialog alone and leaves errorText empty.
    EXPECT_EQ(calc.errorText, "");

    // The same calc succeeds once the folder exists, so the failed call leaves nothing behind that
    // blocks a later one. No answer is queued for this call.
    theSettings.doe2Directory = (work.Dir() / "doe2").string() + "/";
    EXPECT_EQ(calc.WriteInputFiles(), 0);
}

TEST(SimulationProgressDlgTest, CancelOnlyRecordsTheRequest) {
    CSimulationProgressDlg progress;
    progress.Start(0, 0, 3);
    EXPECT_EQ(progress.windowTitle(), "Status");
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(progress.cancelRequested);
    auto* cancel = progress.Control<QPushButton>(1233);
    // A second click must do no harm, and Escape, which closes a QDialog by default, must leave
    // the window open too.
    cancel->click();
    cancel->click();
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.cancelRequested);
    EXPECT_TRUE(progress.isVisible());
}

TEST(SimulationProgressDlgTest, TakesItsRangeWholeAndStepsByOne) {
    CSimulationProgressDlg progress;
    // 65539 is 65536 + 3, so a range cut to 16 bits would end at 3; likewise 40000 lies beyond the
    // signed 16-bit limit of 32767.
    progress.Start(151, 0, 65539);
    EXPECT_EQ(progress.windowTitle(), "Simulation Status");
    EXPECT_EQ(progress.progressCtrl->maximum(), 65539);
    progress.SetPos(40000);
    progress.StepIt();
    EXPECT_EQ(progress.progressCtrl->value(), 40001);
}

// A caller that blocks runs no event loop: the window must be painted before it blocks.
TEST(SimulationProgressDlgTest, PaintNowPaintsTheBarWithoutAnEventLoop) {
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // The comparison adds 1 for a paint event and 0 for others; returning false lets the
            // bar still receive the event.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    CSimulationProgressDlg progress;
    // Installed before Start, so that a paint during showing would be counted as well.
    progress.progressCtrl->installEventFilter(&counter);
    progress.Start(151, 0, 3);
    progress.StepIt();
    EXPECT_EQ(progress.progressCtrl->value(), 1);
    EXPECT_EQ(counter.paints, 0);
    progress.PaintNow();
    EXPECT_TRUE(progress.windowHandle()->isExposed());
    EXPECT_GT(counter.paints, 0);
}

TEST(MessageLogDlgTest, ShowsAFilledLogOnceUnderItsTitle) {
    const struct {
        const char* title;
        const char* caption;
    } cases[] = {{"", "Message"}, {"Simulation results", "Simulation results"}};
    for (const auto& c : cases) {
        ScriptedAnswerer answers;
        Shown shown;
        Record(answers, shown, 0, 1225);
        BeginMessageLog();
        AddToMessageLog("House 1: North U-factor must be > 0");
        AddToMessageLog("two\nlines");
        ShowMessageLog(c.title);
        EXPECT_EQ(shown.title, c.caption);
        // Each message is followed by an empty line: "two\nlines" adds "two", "lines" and "", and
        // the final line end gives the last "".
        EXPECT_EQ(shown.lines,
                  QStringList({"House 1: North U-factor must be > 0", "", "two", "lines", "", ""}));
        EXPECT_TRUE(messageLogText.empty());
        // An empty log shows nothing: the answerer would fail on an unexpected dialog.
        ShowMessageLog(c.title);
    }
}

// The log is a report: typing changes nothing, and Enter in the text closes the dialog with OK.
TEST(MessageLogDlgTest, TheTextIsReadOnlyAndEnterInItCloses) {
    ScriptedAnswerer answers;
    int result = -1;
    QString text;
    answers.Dialog([&](QDialog& dialog) {
        auto* edit = static_cast<CTemplateDialog&>(dialog).Control<QPlainTextEdit>(1225);
        dialog.show();
        edit->setFocus();
        QTest::keyClicks(edit, "typed");
        QTest::keyClick(edit, Qt::Key_Return);
        text = edit->toPlainText();
        // Read before the fallback below, so a 1 here can come from the Return key alone; the
        // initial -1 would remain if no dialog had opened.
        result = dialog.result();
        if (dialog.isVisible())
            dialog.reject();
    });
    BeginMessageLog();
    AddToMessageLog("House 1 Sample: North U-factor must be > 0");
    ShowMessageLog("Simulation results");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "House 1 Sample: North U-factor must be > 0\n\n");
}
