#pragma once

// Keeps the mouse wheel from changing an input the user is not working in: turned over a
// drop-down list, spin box or slider that does not have the keyboard focus, the wheel scrolls the
// form or dialog under it instead, and it never gives such a widget the focus. Installed once on
// the application, before any window is made, it covers every window:
//     CFocusWheelFilter wheelFilter;
//     application.installEventFilter(&wheelFilter);

#include <QObject>

class QWidget;

class CFocusWheelFilter : public QObject {
public:
    using QObject::QObject;

    // Whether the wheel over this widget changes its value.
    static bool ChangesValue(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
