#include "app/main_frame.h"

#include "app/domvik_app.h"
#include "app/res_string.h"

#include <QStackedWidget>
#include <algorithm>
#include <iterator>

CMainFrame::CMainFrame() : views(new QStackedWidget(this)) {
    setCentralWidget(views);
    const std::string coolest = theApp.GetProfileString("Domvik", "theCoolest", "none");
    static const char* const developers[] = {"tulip", "quillwort", "marbled", "fern"};
    developerMode =
        std::find(std::begin(developers), std::end(developers), coolest) != std::end(developers);
    currentDb = theApp.GetProfileString("Domvik", "CurrentDb", currentDb);
}

CMainFrame::~CMainFrame() {
    theApp.WriteProfileString("Domvik", "CurrentDb", currentDb);
}

void CMainFrame::SetLibraryTitle(const std::string& caption) {
    setWindowTitle(QString::fromStdString(std::string(LoadResString(128)) + " - " + caption + " (" +
                                          currentDb + ")"));
}

void CMainFrame::ShowView(QWidget* view) {
    views->addWidget(view);
    views->setCurrentWidget(view);
}
