#include "app/domvik_app.h"

#include "app/app_settings.h"

#include <QApplication>
#include <QMainWindow>
#include <clocale>

// Constructed in this order, destroyed in the reverse one.
CAppSettings theSettings;
CDomvikApp theApp;
int unitSystem = 1;

int CDomvikApp::Run(int argc, char** argv) {
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QMainWindow frame;
    frame.setWindowTitle("Domvik");
    frame.showMaximized();
    return application.exec();
}
