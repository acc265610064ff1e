#pragma once

// The base of every form (a view filled with controls) built from a dialog template. Like
// CTemplateDialog without the modal run: the form lists its fields in DoDataExchange and calls
// UpdateData(false) to show them, UpdateData(true) to take them back; its constructor connects
// the controls' notifications (template_window.h).
//     class CMyView : public CTemplateForm {
//     public:
//         CMyView() : CTemplateForm(myFormTemplate) {
//             ConnectEditChange(IDC_NAME, [this] { recordModified = true; });
//             SetEnterHandler([this] { OnEnter(); });
//         }
//     protected:
//         void DoDataExchange(CDataExchange& dx) override { dx.Text(IDC_NAME, name); }
//     };

#include "platform/dialog_template.h"
#include "platform/template_window.h"

#include <QSet>
#include <QWidget>
#include <functional>

class CTemplateForm : public QWidget, public CTemplateWindow {
public:
    explicit CTemplateForm(const DlgTemplate& formTemplate, QWidget* parent = nullptr);

    // A form has no default button: Return or Enter in one of its one-line edits, combo boxes
    // or list boxes runs this handler instead. On a push button that has the focus, Enter
    // presses the button.
    void SetEnterHandler(std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> enterHandler;
    // The controls whose Enter runs the handler.
    QSet<const QObject*> enterControls;
};
