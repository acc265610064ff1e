#include "platform/template_form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

CTemplateForm::CTemplateForm(const DlgTemplate& formTemplate, QWidget* parent)
    : QWidget(parent), CTemplateWindow(formTemplate, *this) {
    setMinimumSize(Controls().ClientSize());
}

void CTemplateForm::SetEnterHandler(std::function<void()> handler) {
    enterHandler = std::move(handler);
    for (const CTemplateControls::Control& control : Controls().All()) {
        QWidget* widget = control.widget;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget))
            widget->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->installEventFilter(this);
            if (combo->lineEdit())
                combo->lineEdit()->installEventFilter(this);
        }
    }
}

bool CTemplateForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && enterHandler) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Notify(enterHandler);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
