/*
 * Shows one line of text in a small window that floats over the control without being activated. A
 * caller sets placement and text first, then calls MoveHintWindow, which measures, positions,
 * shows and paints in one go; a later change of text alone does not resize the window.
 */
#include "grid/windows/ug_hint.h"

#include "grid/control/ug_ctrl.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

CUGHint::CUGHint(CUGCtrl* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), CUGComponent(owner) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    textHeight = QFontMetrics(font()).boundingRect(QStringLiteral("X")).height();
}

int CUGHint::SetPlacement(int bits) {
    placement = bits;
    return 0;
}

void CUGHint::SetText(const std::string& value, bool redraw) {
    text = value;
    if (redraw) {
        update();
    }
}

int CUGHint::MoveHintWindow(int x, int y, int width) {
    const QFontMetrics metrics(font());
    // The given width is a minimum: with 20 asked for and a text 56 wide, the window gets 60. With
    // bit 4 set and x = 100 it then spans 70 to 130.
    width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(text)) + 4);
    CRect rect;
    if ((placement & 4) != 0) {
        rect.left = x - width / 2;
    } else if ((placement & 2) != 0) {
        rect.left = x - width;
    } else {
        rect.left = x;
    }
    rect.right = rect.left + width;
    const int h = textHeight;
    if ((placement & 0x20) != 0) {
        rect.top = y - h / 2;
    } else if ((placement & 0x10) != 0) {
        rect.top = y - h;
    } else {
        rect.top = y;
    }
    rect.bottom = rect.top + h;
    // Kept inside the control's client area.
    auto shift = [&rect](int dx, int dy) {
        rect = CRect(rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy);
    };
    if (rect.left < 0) {
        shift(-rect.left, 0);
    }
    if (rect.top < 0) {
        shift(0, -rect.top);
    }
    const QWidget* control = ctrl;
    if (rect.right > control->width()) {
        shift(control->width() - rect.right, 0);
    }
    if (rect.bottom > control->height()) {
        shift(0, control->height() - rect.bottom);
    }
    Hide();
    // The hint is a window of its own, so its geometry is in screen coordinates, while rect is in
    // the control's.
    setGeometry(QRect(control->mapToGlobal(QPoint(rect.left, rect.top)),
                      QSize(rect.Width(), rect.Height())));
    Show();
    // Paints at once instead of waiting for the event loop, so the text keeps up with a drag.
    repaint();
    return 0;
}

void CUGHint::Show() {
    if (!isVisible()) {
        show();
    }
}

void CUGHint::Hide() {
    hide();
}

void CUGHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backColor);
    painter.setPen(textColor);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(text));
}
