#pragma once

// One envelope package as a form: its name, the construction of each of six envelope elements
// chosen from the constructions of that element's type, the window that sizes the equipment and
// the protected flag. The user edits and saves it, steps through the packages with the Record
// commands and returns to the list with List View. A protected package is read-only outside
// developer mode.

#include "views/base_view.h"

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Orders construction names by the number that starts at their second character ("R-11 Attic"
// counts as -11, a name without a number as 0): -1, 0 or 1.
int CompareNames(const std::string& a, const std::string& b);

class CPackagesDetailView : public CBaseView {
public:
    CPackagesDetailView();

    void OnInitialUpdate() override;
    // Positions viewRecordset on the package idText names (at the end when none has it).
    void QueryTable() override;
    void ShowCurrentRecord() override;
    // Reads the record again and shows it as it is stored now (after a change of the display
    // units, whose save went past the recordset).
    void RefreshView() override;
    void SaveRecord() override;
    std::string SaveActionName() const override { return "Saving the package"; }
    std::optional<CShownRecord> ReadShownRecord() override;
    // Fills a construction combo with every construction of the type (a package column's name),
    // ordered by CompareNames, and selects the one the package names.
    void FillConstructionCombo(const std::string& type, QComboBox& combo);
    // Fills the sizing-window combo: an empty entry for none, then every base window with its ID
    // as item data; selects the package's window.
    void FillBaseWindowCombo();
    // The base window ID of the selected sizing-window entry; 0 for none.
    long GetSelectedItemData() const;
    void EnableEditing();
    void OnButtonListView();
    void OnFieldChanged() { recordModified = true; }

    QLineEdit* nameEdit;
    QCheckBox* protectedCheck;
    QComboBox* flrCombo;
    QComboBox* bflrCombo;
    QComboBox* bwallCombo;
    QComboBox* cslabCombo;
    QComboBox* wallCombo;
    QComboBox* ceilCombo;
    QComboBox* baseWindowCombo;

    // The package's ID as text; "0" for a view opened without a package, which the first save
    // creates.
    std::string idText;
    std::string nameText;
    int protectedState = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // Takes the ID and name of the package viewRecordset stands on.
    void TakeIdAndName();
    // Every construction combo with its package column, in the order they are filled.
    struct Element {
        const char* column;
        QComboBox* combo;
    };
    std::array<Element, 6> Elements() const;
    // Whether every required field has a choice or a text (the sizing window may be none).
    bool RequiredFieldsFilled();
    // Inserts the form as a new package under the largest ID plus one and shows it.
    void InsertPackage();
};
