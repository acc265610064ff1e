#pragma once

// The frame of every dialog and message box: a title bar with the close button only, no
// minimise or maximise button (window managers offer those for any window that does not ask
// otherwise).

#include <QWidget>

inline void SetDialogFrame(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
}
