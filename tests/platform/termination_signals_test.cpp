#include "platform/termination_signals.h"

#include "platform/child_process.h"
#include "platform/db_busy_wait.h"
#include "platform/db_connection.h"
#include "platform/prompt.h"
#include "platform/served_work.h"
#include "support/temp_workplace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

bool DefaultAction(int number) {
    struct sigaction current = {};
    sigaction(number, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

// A save that waits for another program's lock while the program is asked to end the given
// number of times. A request that found the signal at its default action is counted instead of
// sent, as it would have ended the program.
class SaveWithRequests {
public:
    SaveWithRequests() {
        db.Open(File(), true);
        db.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY)");
        other.Open(File());
    }

    void Save(int row, int requests) {
        other.Execute("BEGIN EXCLUSIVE");
        int sent = 0;
        QTimer during;
        QObject::connect(&during, &QTimer::timeout, [&] {
            if (!CDbBusyWait::ThreadIsWaiting())
                return;
            if (sent++ < requests) {
                if (DefaultAction(SIGTERM))
                    ++fatal;
                else
                    std::raise(SIGTERM);
            } else if (other.InTransaction()) {
                other.Execute("COMMIT");
            }
        });
        during.start(10);
        db.Execute("INSERT INTO t VALUES (" + std::to_string(row) + ")");
    }

    long long Rows() {
        CDbStatement count = db.Prepare("SELECT count(*) FROM t");
        CDbStatement::ResetOnExit reset(count);
        count.Step();
        return count.Column(0).AsInteger();
    }

    int fatal = 0;

private:
    std::string File() const { return (workplace / "test.db").string(); }

    TempWorkplace workplace;
    CDbConnection db;
    CDbConnection other;
    const CDbBusyWait::Scope longWait{
        {.limit = std::chrono::seconds(60), .serveInput = false, .giveUp = {}}};
};

// The program asked to end once from the middle of a wait: a 10 ms timer sends the request at
// its first tick after Begin, and the wait lasts until enough ticks have come. The program looks
// whether it has settled every 50 ms, on a timer served like this one however loaded the
// machine is, so it has had many chances to answer in the middle of the wait by then.
class RequestDuringWait {
public:
    RequestDuringWait() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (begun && ++ticks == 1)
                std::raise(SIGTERM);
        });
        timer.start(10);
    }
    void Begin() { begun = true; }
    bool Enough() const { return ticks >= 20; }
    // The wait is over: a window that ended is no wait any longer, though its loop still runs.
    void End() { over = true; }
    bool over = false;

private:
    QTimer timer;
    bool begun = false;
    int ticks = 0;
};

// The real windows answer the questions while it lives, in place of the test's answerer.
class RealWindows {
public:
    RealWindows() : previous(CPrompt::Install(nullptr)) {}
    ~RealWindows() { CPrompt::Install(previous); }
    RealWindows(const RealWindows&) = delete;
    RealWindows& operator=(const RealWindows&) = delete;

private:
    CPromptAnswerer* previous;
};

// The user, who answers the open message box with Retry or Yes once `when` says so.
class BoxClicker {
public:
    explicit BoxClicker(std::function<bool()> when) : when(std::move(when)) {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !this->when())
                return;
            for (QMessageBox::StandardButton button : {QMessageBox::Retry, QMessageBox::Yes})
                if (QAbstractButton* shown = box->button(button)) {
                    shown->click();
                    return;
                }
        });
        timer.start(10);
    }

private:
    std::function<bool()> when;
    QTimer timer;
};

} // namespace

// Requests that come before the program answers (all three signals, repeated) are one request,
// answered once the answer is given; a request after the answer is a new one. None finds the
// default action while the object lives; afterwards the default is back.
TEST(TerminationSignals, RequestsAreHeldUntilAnsweredAndEachSignalCounts) {
    int answers = 0;
    {
        CTerminationSignals termination;
        for (int number : {SIGTERM, SIGINT, SIGHUP, SIGTERM}) {
            ASSERT_FALSE(DefaultAction(number));
            std::raise(number);
        }
        QObject context;
        termination.Listen(&context);
        termination.AnswerWith(&context, {.end = [&] { ++answers; }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 30000));
        for (int number : {SIGINT, SIGHUP}) {
            SCOPED_TRACE(number);
            ASSERT_FALSE(DefaultAction(number));
            const int before = answers;
            std::raise(number);
            EXPECT_TRUE(QTest::qWaitFor([&] { return answers == before + 1; }, 30000));
        }
    }
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_TRUE(DefaultAction(number)) << number;
}

// A save waits for another program's lock while the request comes twice: it is held, and
// answered once after the wait. The answer (closing, which asks whether to save and saves) waits
// again while the request comes three times more: those are the request being answered, and
// none ends the program, so that the edit is stored.
TEST(TerminationSignals, RequestsDuringAWaitAndDuringTheAnswerNeverEndTheProgram) {
    SaveWithRequests saves;
    CTerminationSignals termination;
    QObject context;
    termination.Listen(&context);
    int answers = 0;
    const auto closeAndSave = [&] {
        if (++answers == 1)
            saves.Save(2, 3);
    };
    termination.AnswerWith(&context, {.editUnsaved = [] { return true; }, .end = closeAndSave});
    saves.Save(1, 2);
    EXPECT_EQ(answers, 0) << "answered in the middle of the wait";
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 30000));
    EXPECT_EQ(saves.fatal, 0) << "a request would have ended the program";
    EXPECT_EQ(saves.Rows(), 2);
    // The request is not lost afterwards either: a new one is answered.
    std::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 2; }, 30000));
}

// A request in the middle of each kind of wait that serves the events is answered once the wait
// is over, never inside it: the handler that waits goes on after the wait with what it holds.
TEST(TerminationSignals, ARequestDuringAWaitIsAnsweredAfterIt) {
    const std::pair<const char*, std::function<void(RequestDuringWait&)>> waits[] = {
        {"a served child program",
         [](RequestDuringWait& request) {
             request.Begin();
             const ChildProcessResult ended =
                 RunChildProcess({.program = "/bin/sleep",
                                  .arguments = {"60"},
                                  .wait = ChildWait::ServeEventsNoInput,
                                  .cancelRequested = [&] { return request.Enough(); }});
             EXPECT_TRUE(ended.cancelled);
         }},
        {"served work",
         [](RequestDuringWait& request) {
             std::atomic<bool> enough = false;
             QTimer watch;
             QObject::connect(&watch, &QTimer::timeout, [&] {
                 if (request.Enough() && !enough) {
                     enough = true;
                     enough.notify_all();
                 }
             });
             watch.start(10);
             request.Begin();
             RunServed([&] { enough.wait(false); });
         }},
        {"a modal window",
         [](RequestDuringWait& request) {
             QDialog dialog;
             QTimer watch;
             QObject::connect(&watch, &QTimer::timeout, [&] {
                 if (request.Enough())
                     dialog.accept();
             });
             QObject::connect(&dialog, &QDialog::finished, [&] { request.End(); });
             watch.start(10);
             request.Begin();
             dialog.exec();
         }},
        {"an event loop inside the outermost one",
         [](RequestDuringWait& request) {
             QEventLoop outermost;
             QTimer::singleShot(0, [&] {
                 QEventLoop inner;
                 QTimer watch;
                 QObject::connect(&watch, &QTimer::timeout, [&] {
                     if (request.Enough())
                         inner.quit();
                 });
                 watch.start(10);
                 request.Begin();
                 inner.exec();
                 outermost.quit();
             });
             outermost.exec();
         }},
    };
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        CTerminationSignals termination;
        QObject context;
        termination.Listen(&context);
        RequestDuringWait request;
        bool answered = false;
        bool answeredInside = false;
        const auto end = [&] {
            answered = true;
            answeredInside = !request.over;
        };
        termination.AnswerWith(&context, {.end = end});
        wait(request);
        request.End();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 30000));
        EXPECT_FALSE(answeredInside);
    }
}

// A request stops the long work at once. With no edit unsaved nobody has to be asked anything:
// the open question ends as its Cancel, and one asked later gets its Cancel without a window.
// With an edit, the questions stay the user's: only the user's answer ends them.
TEST(TerminationSignals, QuestionsEndAsCancelUnlessAnEditIsUnsaved) {
    const RealWindows realWindows;
    for (const bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "an edit unsaved" : "nothing to lose");
        CTerminationSignals termination;
        QObject context;
        termination.Listen(&context);
        int stops = 0;
        termination.AnswerWith(
            &context,
            {.editUnsaved = [edit] { return edit; }, .stopWork = [&] { ++stops; }, .end = [] {}});
        RequestDuringWait request;
        // The user answers well after the request.
        const BoxClicker user([&] { return request.Enough(); });
        request.Begin();
        EXPECT_EQ(CPrompt::AppMessageBox("Retry?", MsgButtons::RetryCancel),
                  edit ? IDRETRY : IDCANCEL);
        EXPECT_EQ(stops, 1);
        if (!edit) {
            EXPECT_EQ(CPrompt::AppMessageBox("Delete it?", MsgButtons::YesNo), IDNO);
        }
    }
}
