#include "platform/owner_activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

COwnerActivation::COwnerActivation(QWidget& mainWindow)
    : QObject(&mainWindow), mainWindow(mainWindow) {
    qApp->installEventFilter(this);
}

bool COwnerActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    // Menus, tool tips and the like hand the keyboard back themselves.
    if (!window->isWindow() || window == &mainWindow || window->windowType() == Qt::Popup ||
        window->windowType() == Qt::ToolTip)
        return false;
    QWidget* parent = window->parentWidget();
    QPointer<QWidget> owner = parent ? parent->window() : &mainWindow;
    // After the hide is done, and only where no other window took the keyboard meanwhile.
    QTimer::singleShot(0, this, [owner] {
        const QWidget* active = QApplication::activeWindow();
        if (owner && owner->isVisible() && (!active || !active->isVisible()))
            owner->activateWindow();
    });
    return false;
}
