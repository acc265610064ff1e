#pragma once

// The window system's request to close a window (its close box, Alt+F4) counts as user input
// under X11: while a database action waits it stays queued with the keys and clicks, and it comes
// out when the box that tells the action's outcome blocks the window, where Qt would drop it.
// From a wait until the program has settled after it (see CSettledCheck), such a request for
// the watched window is taken here and closes the window once it has, when the outcome of the
// action is known. Elsewhere, and on other window systems, requests go their usual way.
//     CHeldCloseRequests closeRequests(mainFrame);   // while the event loop runs

#include <QAbstractNativeEventFilter>

class QWidget;

class CHeldCloseRequests : public QAbstractNativeEventFilter {
public:
    explicit CHeldCloseRequests(QWidget& window);
    ~CHeldCloseRequests() override;
    CHeldCloseRequests(const CHeldCloseRequests&) = delete;
    CHeldCloseRequests& operator=(const CHeldCloseRequests&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& window;
    unsigned protocolsAtom = 0;
    unsigned deleteWindowAtom = 0;
    bool closePending = false;
};
