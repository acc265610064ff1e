#pragma once

// What every form and dialog built from a dialog template shares: its controls found by ID, the
// data exchange (UpdateData runs DoDataExchange, see data_exchange.h) and the message map that
// connects the controls' notifications to the window's handlers, in its constructor:
//     ConnectClicked(IDC_DEFAULTS, [this] { OnSetDefaults(); });
//     ConnectEditChange(IDC_NAME, [this] { OnChangeName(); });
//     ConnectSelChange(IDC_LOCATION, [this] { OnSelchangeLocation(); });
// The notifications come from the user's action only, as the old controls gave them: typing in
// an edit, choosing an entry of a combo box, pressing a button; the program setting a value
// raises none, so showing a record never marks it modified. ConnectTextChanged is for the few
// one-line edits whose handler must also run when the program sets their text. No notification
// reaches a handler while the data exchange runs, in either direction, and every handler runs
// inside CDbErrorGuard.

#include "platform/dialog_template.h"
#include "platform/template_controls.h"

#include <functional>

class CDataExchange;
class QWidget;

class CTemplateWindow {
public:
    CTemplateWindow(const CTemplateWindow&) = delete;
    CTemplateWindow& operator=(const CTemplateWindow&) = delete;

    // Runs DoDataExchange towards the fields (true) or towards the controls (false); false when
    // a value was refused.
    bool UpdateData(bool saveAndValidate = true);

    QWidget* Control(int id) const { return controls.Get(id); }
    template <class T> T* Control(int id) const { return controls.Get<T>(id); }
    int ControlId(const QWidget* widget) const { return controls.IdOf(widget); }
    const CTemplateControls& Controls() const { return controls; }

    // The user presses a push button, check box or radio button.
    void ConnectClicked(int id, std::function<void()> handler);
    // The user changes the text of an edit (one-line or multi-line) or of an editable combo box.
    void ConnectEditChange(int id, std::function<void()> handler);
    // The user chooses an entry of a combo box.
    void ConnectSelChange(int id, std::function<void()> handler);
    // The text of a one-line edit changes, by the user or by the program (not by the exchange).
    void ConnectTextChanged(int id, std::function<void()> handler);

protected:
    CTemplateWindow(const DlgTemplate& windowTemplate, QWidget& host);
    virtual ~CTemplateWindow() = default;

    virtual void DoDataExchange(CDataExchange& dx);
    // Runs a handler as a notification: skipped while the exchange runs, else inside the guard.
    void Notify(const std::function<void()>& handler) const;

private:
    [[noreturn]] void Missing(int id, const char* kind) const;
    template <class T> T* Require(int id, const char* kind) const;

    CTemplateControls controls;
    bool exchanging = false;
};
