#pragma once

#include <QObject>

class QWidget;

// When a dialog or other window of the program closes and leaves no window of the program active,
// the window that owns it (the main window for a window without an owner) takes the keyboard
// again, as it does on the desktop the program was first made for. Without a window manager that
// does this, the keyboard would go nowhere until the user clicks.
class COwnerActivation : public QObject {
public:
    explicit COwnerActivation(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mainWindow;
};
