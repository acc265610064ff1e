#pragma once

// The main window: one view shown at a time, the path of the open database file (currentDb,
// kept in the settings file as CurrentDb) and the developer-mode flag, both read when the frame
// is constructed. The title names the shown library and the database:
//     theApp.mainFrame->SetLibraryTitle("House Library");  // "Domvik - House Library (path)"

#include <QMainWindow>
#include <string>

class QStackedWidget;

class CMainFrame : public QMainWindow {
public:
    CMainFrame();
    // Writes currentDb back to the settings file.
    ~CMainFrame() override;

    bool IsDeveloper() const { return developerMode; }
    void SetLibraryTitle(const std::string& caption);
    // Takes the view into the frame's view area and shows it.
    void ShowView(QWidget* view);

    std::string currentDb;

private:
    bool developerMode = false;
    QStackedWidget* views;
};
