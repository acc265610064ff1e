// The program's whole run, CDomvikApp::Run as main calls it, on the window system that
// QT_QPA_PLATFORM names: it makes its own application object, starts on a prepared workplace,
// serves its event loop with the main window shown, and ends well when asked to end from outside,
// however often and whenever it is asked.
// This test program has a main of its own, since the program makes the application object.

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "platform/db_busy_wait.h"
#include "platform/db_connection.h"
#include "platform/settled_check.h"
#include "support/registered_settings.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"
#include "views/base_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// What a test does at each tick of the main event loop with the main window shown and no
// question open, from the program's start until it returns false.
std::function<bool()> onTick;
bool asking = false;
// What a test does at each tick of whatever serves the events, from the program's start-up on.
std::function<void()> onAnyTick;

void WatchTheRunningProgram() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* watch = new QTimer(qApp);
            QObject::connect(watch, &QTimer::timeout, [watch] {
                if (onAnyTick)
                    onAnyTick();
                const bool mainLoop = QThread::currentThread()->loopLevel() == 1;
                if (!mainLoop || asking || !theApp.mainFrame || !theApp.mainFrame->isVisible())
                    return;
                if (!onTick || !onTick())
                    watch->stop();
            });
            watch->start(10);
        },
        Qt::QueuedConnection);
}

void AskToEnd(int times) {
    for (int request = 0; request < times; ++request)
        std::raise(SIGTERM);
}

// Answers as scripted, the program being asked to end three times while each question is open
// and its events served.
class RequestsDuringQuestions : public ScriptedAnswerer {
public:
    using ScriptedAnswerer::MessageBox;
    int MessageBox(const MessageRequest& request) override {
        asking = true;
        AskToEnd(3);
        QCoreApplication::processEvents();
        if (whileAsked)
            whileAsked();
        asking = false;
        return ScriptedAnswerer::MessageBox(request);
    }
    std::function<void()> whileAsked;
};

struct ProgramRun : ::testing::Test {
    ProgramRun() {
        database = CopySampleDatabase(work);
        RegisterSettingsFile(work.WriteFile("config/KOVA/Settings/Domvik6.ini",
                                            "[Domvik]\nCurrentDb=" + database.string() + "\n"));
    }
    ~ProgramRun() override {
        onTick = {};
        onAnyTick = {};
    }

    int Run() {
        char name[] = "domvik";
        char* arguments[] = {name, nullptr};
        return theApp.Run(1, arguments);
    }

    TempWorkplace work;
    std::filesystem::path database;
};

TEST_F(ProgramRun, TheProgramRunsAndEndsWellOnThisPlatform) {
    ScriptedAnswerer noQuestions;
    int servedTicks = 0;
    onTick = [&] {
        if (++servedTicks < 10)
            return true;
        AskToEnd(1);
        return false;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(servedTicks, 10);
}

// Requests while the start-up asks whether to wait for a database that another program holds
// are held: once the user has chosen to wait and the program runs, they are answered by ending
// it well.
TEST_F(ProgramRun, RequestsDuringAStartUpQuestionAreAnsweredOnceTheProgramRuns) {
    CDbConnection other;
    other.Open(database.string());
    other.Execute("BEGIN EXCLUSIVE");
    RequestsDuringQuestions answers;
    answers.whileAsked = [&] { other.Execute("ROLLBACK"); };
    answers.Message(IDRETRY);
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].buttons, MsgButtons::RetryCancel);
}

// The open message box, if any.
QMessageBox* OpenBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// A request during the start-up, while it waits for a database that another program holds or
// once it asks whether to wait on, ends the program with the start-up's status: nothing can be
// lost, and nobody may be there to answer (a platform without a display). The question, a real
// window, ends as its Cancel, or never shows. A question still open long after the request is
// answered as a user would, letting the file go and choosing to wait on.
TEST_F(ProgramRun, ARequestDuringTheStartUpEndsItAsTheQuestionsCancel) {
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"while it waits for the file", [] { return CDbBusyWait::ThreadIsWaiting(); }},
        {"at its question", [] { return OpenBox() != nullptr; }},
    };
    for (const auto& [name, now] : moments) {
        SCOPED_TRACE(name);
        CDbConnection other;
        other.Open(database.string());
        other.Execute("BEGIN EXCLUSIVE");
        bool asked = false;
        int ticksSince = 0;
        onAnyTick = [&] {
            if (!asked && now()) {
                asked = true;
                AskToEnd(1);
            } else if (asked && ++ticksSince >= 500 && OpenBox()) {
                if (other.InTransaction())
                    other.Execute("ROLLBACK");
                OpenBox()->button(QMessageBox::Retry)->click();
            }
        };
        EXPECT_EQ(Run(), 1);
        EXPECT_TRUE(asked);
        if (other.InTransaction())
            other.Execute("ROLLBACK");
    }
}

// The user at the save question, shown as the real modal box: while it is open the program is
// asked to end three times, then the user answers as scripted. Once a Cancel has returned, a
// check is queued behind whatever the program has queued to run once it has settled (which runs
// in order), and counts the questions asked by then.
class UserAtTheSaveQuestion : public CPromptAnswerer {
public:
    explicit UserAtTheSaveQuestion(std::vector<QMessageBox::StandardButton> answers)
        : answers(std::move(answers)), previous(CPrompt::Install(this)) {}
    ~UserAtTheSaveQuestion() override { CPrompt::Install(previous); }

    int MessageBox(const MessageRequest& request) override {
        texts.push_back(request.text);
        const QMessageBox::StandardButton answer = answers.at(texts.size() - 1);
        const std::unique_ptr<QMessageBox> box = CPrompt::MakeMessageBox(request);
        QTimer::singleShot(0, box.get(), [&box, answer] {
            AskToEnd(3);
            QCoreApplication::processEvents();
            box->button(answer)->click();
        });
        EXPECT_EQ(CPrompt::RunModal(*box), answer);
        if (answer != QMessageBox::Cancel)
            return answer == QMessageBox::Yes ? IDYES : IDNO;
        CSettledCheck::WhenSettled(qApp, [this] { questionsOnceSettled = texts.size(); });
        return IDCANCEL;
    }
    std::optional<std::filesystem::path> OpenFile(const FileRequest&) override { return {}; }
    std::optional<std::filesystem::path> SaveFile(const FileRequest&) override { return {}; }
    int Dialog(QDialog&) override { return IDCANCEL; }

    std::vector<std::string> texts;
    std::optional<size_t> questionsOnceSettled;

private:
    std::vector<QMessageBox::StandardButton> answers;
    CPromptAnswerer* previous;
};

// A request with an edit asks whether to save it; requests while the question is open are that
// same request: they neither end the program nor answer the question, nor ask it again after
// the user's Cancel, which keeps the program. The next request asks again, and No ends it.
TEST_F(ProgramRun, RequestsWhileTheSaveQuestionIsOpenWaitForTheUsersAnswer) {
    UserAtTheSaveQuestion user({QMessageBox::Cancel, QMessageBox::No});
    bool edited = false;
    onTick = [&] {
        if (!edited) {
            edited = true;
            dynamic_cast<CBaseView&>(*theApp.mainFrame->ActiveView()).recordModified = true;
            AskToEnd(1);
        } else if (user.questionsOnceSettled) {
            AskToEnd(1);
            return false;
        }
        return true;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(user.questionsOnceSettled, 1u) << "the question came back unasked";
    ASSERT_EQ(user.texts.size(), 2u);
    for (const std::string& text : user.texts)
        EXPECT_EQ(text, "Do you want to save changes?");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    qAddPreRoutine(WatchTheRunningProgram);
    return RUN_ALL_TESTS();
}
