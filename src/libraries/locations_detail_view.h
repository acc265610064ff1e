#pragma once

// One location as a form: city name, climate zone, the envelope packages for existing and new
// houses, default foundation, weather file and protected flag. The user edits and saves it,
// picks the weather file with Browse, steps through the locations with the Record commands and
// returns to the list with List View. A protected location is read-only outside developer mode.

#include "database/rs_location.h"
#include "views/base_view.h"

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CLocationsDetailView : public CBaseView {
public:
    CLocationsDetailView();

    void OnInitialUpdate() override;
    // Fills the package, foundation and climate zone choices; each item carries its row's ID.
    void FillCombos();
    // Positions viewRecordset on the location idText names (after the last one when none has it).
    void QueryTable() override;
    void ShowCurrentRecord() override;
    // Reads the record again and shows it as it is stored now (after a change of the display
    // units, whose save went past the recordset).
    void RefreshView() override {
        QueryTable();
        ShowCurrentRecord();
    }
    void EnableEditing();
    // Takes the fields from the form; true when the city name, weather file, climate zone, both
    // packages and a foundation are given.
    bool RequiredFieldsFilled();
    // Whether the foundation typed or chosen is one of the list; otherwise says which it must be.
    bool FoundationKnown();
    void SaveRecord() override;
    std::string SaveActionName() const override { return "Saving the location"; }
    std::optional<CShownRecord> ReadShownRecord() override;
    void OnButtonListView();
    void OnButtonBrowse();
    void OnFieldChanged() { recordModified = true; }

    QComboBox* climateZoneCombo;
    QComboBox* existingPackageCombo;
    QComboBox* newPackageCombo;
    QComboBox* foundationCombo;
    QCheckBox* protectedCheck;
    QLineEdit* weatherFileEdit;
    QLineEdit* cityNameEdit;
    QPushButton* browseButton;

    std::string idText;
    std::string cityName;
    std::string weatherFile;
    int protectedState = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    CrsLocation& Location() const;
    // Tells the user when the weather file, as the calculation finds it, does not exist.
    void WarnOfMissingWeatherFile() const;
};
