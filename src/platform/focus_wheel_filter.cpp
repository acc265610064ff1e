#include "platform/focus_wheel_filter.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace {

// Whether the widget, or a part of it (the edit field of an editable list), has the focus.
bool HasFocus(const QWidget& widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

} // namespace

bool CFocusWheelFilter::ChangesValue(const QWidget& widget) {
    // A scroll bar is moved by the wheel wherever the focus is.
    return qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) ||
           (qobject_cast<const QAbstractSlider*>(&widget) &&
            !qobject_cast<const QScrollBar*>(&widget));
}

bool CFocusWheelFilter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    if (!ChangesValue(widget))
        return false;
    if (type == QEvent::Polish) {
        // The wheel would first give such a widget the focus, and then change it.
        if ((widget.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            widget.setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (HasFocus(widget))
        return false;
    // Not handled here: the application hands the wheel on to the widgets under this one, up to
    // the scrolling area of the form.
    event->ignore();
    return true;
}
