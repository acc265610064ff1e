#pragma once

// One location as a form: city name, climate zone, the envelope packages for existing and new
// houses, default foundation, weather file and protected flag. The user edits and saves it,
// picks the weather file with Browse, steps through the locations with the Record commands and
// returns to the list with List View. A protected location is read-only outside developer mode.

#include "database/rs_location.h"
#include "views/base_view.h"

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
    void EnableEditing();
    // Takes the fields from the form; true when the city name, weather file, climate zone, both
    // packages and an existing foundation are given.
    bool RequiredFieldsFilled();
    void SaveRecord() override;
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
};
