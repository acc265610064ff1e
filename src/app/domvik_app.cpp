#include "app/domvik_app.h"

#include <QApplication>
#include <QMainWindow>
#include <clocale>

CDomvikApp theApp;

int CDomvikApp::Run(int argc, char** argv) {
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QMainWindow frame;
    frame.setWindowTitle("Domvik");
    frame.showMaximized();
    return application.exec();
}
