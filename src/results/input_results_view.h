#pragma once

// The "Result Library": one grid row per house with the house's stored results as the display
// shows them (whole house, then each window orientation's annual energy, energy cost and peak
// values), for every house or for the houses of one results list chosen in the combo box. From
// here the user opens a house on the house form and edits the chosen results list.

#include "grid/my_cug.h"
#include "views/base_view.h"

#include <optional>
#include <string>

class QComboBox;

class CInputResultsView : public CBaseView {
public:
    CInputResultsView();
    ~CInputResultsView() override;

    // Opens the view's connection, sets the grid up, fills the combo with "All" chosen and makes
    // the house startId the current row when it is listed.
    void OnInitialUpdate() override;
    // Refills the grid for the chosen list, in the units and energy kind now in force.
    void ShowCurrentRecord() override;
    void OnGridDblClk(long row, int col) override;

    // Shows the list chosen in the combo; when it cannot be read, says so and the combo goes
    // back to the list the grid still shows.
    void OnSelchangeListName();
    // Opens the house of the current row on the house form, which returns here.
    void OnButtonDetailedView();
    // Edits the chosen results list (a new one when none is stored); refuses "All".
    void OnButtonModifyList();
    // Writes the grid as it stands to a CSV or tab-delimited file the user chooses.
    void ExportResultsGrid();
    // Charts the current row's whole-house cooling and heating costs against their total.
    void ShowCoolHeatChart();

    // A text that contains "N/A" anywhere becomes "N/A" alone (no unit after it).
    static std::string CollapseNA(const std::string& text);
    // The same with the "N/A" text looked up once by a caller that collapses many texts: text
    // or na, without a copy.
    static const std::string& CollapseNA(const std::string& text, const std::string& na);

    // The ID text of the house whose row is current after the first update; empty for none.
    std::string startId;
    // 0 lists every house without the list controls; otherwise the combo chooses the list.
    int viewType = 7;
    MyCug grid;

protected:
    void InitResultsGrid();
    // Refills the combo from the stored list names and chooses this one (else the first item).
    void FillListCombo(const std::string& nameToSelect);
    // Fills the grid for the list chosen in the combo. When that fails, the combo shows again the
    // list whose houses the grid still holds (none, and no rows, when that list is gone or the
    // rows were half written); the error is thrown on.
    void ShowChosenList();
    // Fills the grid for the list chosen in the combo; no row changes before the file is read.
    void FillResultsGrid();

private:
    // The name of the list whose houses the grid holds; none before the first fill.
    std::optional<std::string> shownList;

    QComboBox* ListCombo() const;
};
