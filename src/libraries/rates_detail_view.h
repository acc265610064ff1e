#pragma once

// One rate of a rate library as a form: its ID (read-only), name and cost. The user edits the
// name and cost, saves, steps through the rates with the Record commands and returns to the list
// with List View. The electric and the gas form differ only in their RateLibrary.

#include "libraries/rate_library.h"
#include "views/base_view.h"

#include <optional>
#include <string>

class CRatesDetailView : public CBaseView {
public:
    explicit CRatesDetailView(const RateLibrary& library);

    void OnInitialUpdate() override;
    // Positions viewRecordset on the rate idText names (after the last one when none has it).
    void QueryTable() override;
    void ShowCurrentRecord() override;
    // Reads the record again and shows it as it is stored now (after a change of the display
    // units, whose save went past the recordset).
    void RefreshView() override {
        QueryTable();
        ShowCurrentRecord();
    }
    // Writes the name and cost on show, each as shown unless the user edited it, on the rate as
    // the view showed it.
    void SaveRecord() override;
    std::string SaveActionName() const override { return "Saving the rate"; }
    std::optional<CShownRecord> ReadShownRecord() override;
    void OnButtonListView();
    void OnFieldChanged() { recordModified = true; }

    std::string idText;
    // The cost on show (0 for one that shows no number); the stored one may have more decimals.
    double rate = 0;
    std::string rateName;

protected:
    void DoDataExchange(CDataExchange& dx) override;

private:
    // How messages name the rate.
    std::string RateRecordName(const std::string& id) const;
    // Whether the cost edit shows another text than the one the record was shown with.
    bool CostEdited() const;

    const RateLibrary& library;
    // The cost and name edits' texts as the record was shown.
    std::string shownCostText;
    std::string shownName;
};
