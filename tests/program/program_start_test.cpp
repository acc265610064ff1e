// The program's whole run, CDomvikApp::Run as main calls it, on the window system that
// QT_QPA_PLATFORM names: it makes its own application object, starts on a prepared workplace,
// serves its event loop with the main window shown, and ends well when asked to end from outside.
// This test program has a main of its own, since the program makes the application object.

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "support/registered_settings.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Ticks of the main event loop seen with the main window shown.
int servedTicks = 0;

// Watches from the application's first served event on: once the main event loop has served a few
// ticks with the main window shown, the program is asked to end as a log-out asks it.
void AskToEndOnceRunning() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* watch = new QTimer(qApp);
            QObject::connect(watch, &QTimer::timeout, [watch] {
                const bool mainLoop = QThread::currentThread()->loopLevel() == 1;
                if (!mainLoop || !theApp.mainFrame || !theApp.mainFrame->isVisible())
                    return;
                if (++servedTicks == 10) {
                    watch->stop();
                    std::raise(SIGTERM);
                }
            });
            watch->start(10);
        },
        Qt::QueuedConnection);
}

TEST(ProgramStart, TheProgramRunsAndEndsWellOnThisPlatform) {
    TempWorkplace work;
    const std::filesystem::path database = CopySampleDatabase(work);
    RegisterSettingsFile(work.WriteFile("config/KOVA/Settings/Domvik6.ini",
                                        "[Domvik]\nCurrentDb=" + database.string() + "\n"));
    ScriptedAnswerer noQuestions;
    qAddPreRoutine(AskToEndOnceRunning);
    char name[] = "domvik";
    char* arguments[] = {name, nullptr};
    EXPECT_EQ(theApp.Run(1, arguments), 0);
    EXPECT_EQ(servedTicks, 10);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
