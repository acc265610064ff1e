#pragma once

// Moves values between a form's or dialog's fields and its controls, found by ID, in one
// direction per run: towards the controls (load) or back into the fields with validation (save).
// A form or dialog lists its fields once, in DoDataExchange:
//     void CMyDlg::DoDataExchange(CDataExchange& dx) {
//         dx.Text(IDC_NAME, name);       // std::string
//         dx.Text(IDC_RATE, rate);       // double: refuses "Please enter a number."
//         dx.Check(IDC_ENABLED, enabled);
//         dx.Radio(IDC_FIRST_CHOICE, choice);
//         dx.ComboIndex(IDC_KIND, kind);
//     }
// and UpdateData(save) of CTemplateDialog or CTemplateForm runs it. A refused value shows the
// standard message, moves the focus to its control and makes UpdateData return false.

#include <functional>
#include <string>

class CTemplateControls;
class QWidget;

class CDataExchange {
public:
    CDataExchange(const CTemplateControls& controls, bool saveAndValidate);

    // Runs one exchange; false when a value was refused (message shown, focus moved).
    static bool Run(const CTemplateControls& controls, bool saveAndValidate,
                    const std::function<void(CDataExchange&)>& exchange);

    const bool saveAndValidate;

    // The text of an edit, label, button, group box or combo box.
    void Text(int id, std::string& value);
    // Whole numbers: leading and trailing blanks, an optional sign; "Please enter an integer."
    void Text(int id, int& value);
    void Text(int id, long& value);
    // Decimal numbers, written and read in the "C" form; "Please enter a number."
    void Text(int id, double& value);
    void Text(int id, float& value);
    // 0 unchecked, 1 checked, 2 indeterminate.
    void Check(int id, int& value);
    void Check(int id, bool& value);
    // The index of the checked button in the radio group that starts at firstId; -1 for none.
    void Radio(int firstId, int& index);
    // The selected index of a combo box; -1 for none.
    void ComboIndex(int id, int& index);

    // Refuses the value of a control: shows the message, moves the focus to the control and
    // ends the exchange.
    [[noreturn]] void Fail(int id, const std::string& message);

private:
    QWidget* Control(int id) const;
    template <class T> void Whole(int id, T& value);
    template <class T> void Decimal(int id, T& value);

    const CTemplateControls& controls;
};
