/*
 * Ties a template's controls to handlers and fields. The Connect methods look a control up by ID,
 * throw std::logic_error when it is absent or of the wrong kind, and route its Qt signal through
 * Notify. UpdateData holds the exchanging flag that Notify tests, so signals raised by the
 * exchange's own writes are dropped, not deferred.
 */
#include "platform/template_window.h"

#include "platform/data_exchange.h"
#include "platform/db_error_guard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <stdexcept>
#include <string>

CTemplateWindow::CTemplateWindow(const DlgTemplate& windowTemplate, QWidget& host)
    : controls(windowTemplate, host) {
}

bool CTemplateWindow::UpdateData(bool saveAndValidate) {
    // Restores the previous value, also when the exchange throws: an UpdateData nested in another
    // leaves the flag set for the outer one.
    const QScopedValueRollback holding(exchanging, true);
    return CDataExchange::Run(controls, saveAndValidate,
                              [this](CDataExchange& dx) { DoDataExchange(dx); });
}

void CTemplateWindow::DoDataExchange(CDataExchange&) {
}

void CTemplateWindow::Notify(const std::function<void()>& handler) const {
    if (!exchanging)
        CDbErrorGuard::Run(handler);
}

void CTemplateWindow::Missing(int id, const char* kind) const {
    throw std::logic_error("template " + std::to_string(controls.Template().id) + " has no " +
                           kind + " " + std::to_string(id));
}

template <class T> T* CTemplateWindow::Require(int id, const char* kind) const {
    // Null both for an unknown ID and for a control of another class, so either ends in Missing.
    auto* control = controls.Get<T>(id);
    if (!control)
        Missing(id, kind);
    return control;
}

void CTemplateWindow::ConnectClicked(int id, std::function<void()> handler) {
    auto* button = Require<QAbstractButton>(id, "button");
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [this, handler = std::move(handler)] { Notify(handler); });
}

void CTemplateWindow::ConnectEditChange(int id, std::function<void()> handler) {
    QWidget* control = Control(id);
    // An editable combo box is watched through its inner line edit; one that is a plain drop-down
    // list matches no branch below and ends in Missing.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Unlike textChanged, textEdited is not emitted by setText, so text set outside UpdateData
        // raises no notification either.
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         [this, handler = std::move(handler)] { Notify(handler); });
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        // The multi-line edit tells no user change apart from a set text; the user edits only
        // the edit that has the focus.
        QObject::connect(multi, &QPlainTextEdit::textChanged, multi,
                         [this, multi, handler = std::move(handler)] {
                             if (multi->hasFocus())
                                 Notify(handler);
                         });
    } else {
        Missing(id, "edit");
    }
}

void CTemplateWindow::ConnectSelChange(int id, std::function<void()> handler) {
    auto* combo = Require<QComboBox>(id, "combo box");
    // Emitted also when the user picks the entry that is already current, so the handler may run
    // without a change.
    QObject::connect(combo, &QComboBox::activated, combo,
                     [this, handler = std::move(handler)] { Notify(handler); });
}

void CTemplateWindow::ConnectTextChanged(int id, std::function<void()> handler) {
    auto* edit = Require<QLineEdit>(id, "one-line edit");
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [this, handler = std::move(handler)] { Notify(handler); });
}
