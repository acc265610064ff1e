#include "platform/template_form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CTemplateForm::CTemplateForm(const DlgTemplate& formTemplate, QWidget* parent)
    : QWidget(parent), CTemplateWindow(formTemplate, *this) {
    setMinimumSize(Controls().ClientSize());
    // Enter on a push button that has the focus presses it, as in a dialog.
    for (const CTemplateControls::Control& control : Controls().All())
        if (auto* button = qobject_cast<QPushButton*>(control.widget))
            button->setAutoDefault(true);
}

void CTemplateForm::SetEnterHandler(std::function<void()> handler) {
    enterHandler = std::move(handler);
    const auto take = [this](QObject* control) {
        control->installEventFilter(this);
        enterControls.insert(control);
    };
    for (const CTemplateControls::Control& control : Controls().All()) {
        QWidget* widget = control.widget;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QListWidget*>(widget))
            take(widget);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            take(combo);
            if (combo->lineEdit())
                take(combo->lineEdit());
        }
    }
}

bool CTemplateForm::eventFilter(QObject* watched, QEvent* event) {
    // A subclass may watch other controls too (a multi-line edit for its focus): Enter there
    // stays the control's own key.
    if (event->type() == QEvent::KeyPress && enterHandler && enterControls.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Notify(enterHandler);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
