// Entry point of every test program: a QApplication on the offscreen platform, so that widget
// tests run without a display, and the numeric locale kept at "C" as the program keeps it. A
// question that no test's ScriptedAnswerer expects fails the test and is answered with Cancel,
// so that no test ever waits on a modal window. The window import's reader is the one built.
#include "platform/access_database.h"
#include "support/scripted_answerer.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The window import's reader is built beside the program, not beside the tests.
    CAccessDatabase::ReaderSetup().program =
        std::filesystem::path(DOMVIK_BINARY_DIR) / "domvik-mdb-reader";
    ScriptedAnswerer unexpectedQuestions;
    return RUN_ALL_TESTS();
}
