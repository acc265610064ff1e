#pragma once

#include <QApplication>

// The wait cursor for the lifetime of the object, shown while a long piece of work blocks the
// user-interface thread. Nothing happens without an application object.
class CWaitCursor {
public:
    CWaitCursor() {
        if (qApp)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CWaitCursor() {
        if (qApp)
            QApplication::restoreOverrideCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
