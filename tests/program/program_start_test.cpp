// The program's whole run, CDomvikApp::Run as main calls it, on the window system that
// QT_QPA_PLATFORM names: it makes its own application object, starts on a prepared workplace,
// serves its event loop with the main window shown, and ends well when asked to end from outside,
// however often and whenever it is asked.
// This test program has a main of its own, since the program makes the application object.

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "platform/db_connection.h"
#include "support/registered_settings.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"
#include "views/base_view.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a test does at each tick of the main event loop with the main window shown and no
// question open, from the program's start until it returns false.
std::function<bool()> onTick;
bool asking = false;

void WatchTheRunningProgram() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* watch = new QTimer(qApp);
            QObject::connect(watch, &QTimer::timeout, [watch] {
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
    ~ProgramRun() override { onTick = {}; }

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

// A request with an edit asks whether to save it; requests while the question is open are the
// same request and neither end the program nor answer the question. Cancel keeps the program;
// the next request asks again, and No ends it.
TEST_F(ProgramRun, RequestsWhileTheSaveQuestionIsOpenWaitForTheUsersAnswer) {
    RequestsDuringQuestions answers;
    answers.Message(IDCANCEL).Message(IDNO);
    size_t requests = 0;
    onTick = [&] {
        if (requests == 0)
            dynamic_cast<CBaseView&>(*theApp.mainFrame->ActiveView()).recordModified = true;
        if (requests == answers.messages.size() && requests < 2) {
            ++requests;
            AskToEnd(1);
        }
        return requests < 2;
    };
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(answers.messages.size(), 2u);
    for (const MessageRequest& question : answers.messages)
        EXPECT_EQ(question.text, "Do you want to save changes?");
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    qAddPreRoutine(WatchTheRunningProgram);
    return RUN_ALL_TESTS();
}
