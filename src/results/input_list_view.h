#pragma once

// The house list ("House Library"): every house of the project database in one grid row of 41
// columns, its references by name and its five window groups value by value. From it a house is
// opened on the house form (Detailed View or a double-click), copied with its window and result
// rows, deleted with everything that depends on it, and found (Goto/Find). The batch calculation
// calculates the selected houses as stored.

#include "grid/my_cug.h"
#include "platform/db_value.h"
#include "results/house_inputs_stamp.h"
#include "views/base_view.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CCalcResults;
class CDbCommitGroup;

class CInputListView : public CBaseView {
public:
    CInputListView();
    ~CInputListView() override;

    // Opens the view's connection and recordset, sets up and fills the grid, selects the row of
    // startIdText and titles the window.
    void OnInitialUpdate() override;
    // Everything anew: headings in the current units, every cell.
    void RefreshView() override;
    // The rows only.
    void QueryTable() override;
    // Copies a house row with its window and result rows to newId, replacing a house with that
    // ID. A source that no longer exists copies nothing and raises CDbException.
    void CopyRecord(long oldId, long newId) override;
    // Removes the house's results-list entries, window rows and stored results before the house
    // row goes.
    void OnDeleteRecord(const std::string& idText) override;

    void InitHouseGrid();
    void FillHouseGrid();
    // Replaces newIdText's window and result rows by copies of oldIdText's (result rows keep
    // their Results_ID). Both texts are decimal IDs.
    void CopyHouseChildRows(const std::string& oldIdText, const std::string& newIdText);

    // Open the house of the current row on the house form, handing over the list type.
    void OnButtonDetailedView();
    void OnGridDblClk(long row, int col) override;
    void OnButtonCopy();
    void OnButtonDelete();
    // The house list is opened from the house form, which the Libraries menu shows.
    std::string HowListIsReopened() const override {
        return "with the List View button of the house form";
    }

    // The batch calculation of the selected rows: the whole house (command 32773), or by
    // orientation after a question (32774).
    void OnCalculateResults();
    void OnCalculateByOrientation();
    // Calculates the selected houses one after another, none when the database cannot be
    // written. A house's results are stored while the next house's first program runs, or once
    // the last house has run; they are committed a few times a second, also while a run goes
    // on, and before the batch reports or ends. While another program keeps the database busy the
    // results are held and their commit tried again; the batch ends once they are stored, or
    // logs each house whose results the user gave up. A house that cannot be calculated is logged
    // and skipped; a refusal that concerns every house (a reserved window type, a missing sizing
    // window or weather file) ends the batch after its error dialog. Between houses the events are
    // processed, so that Cancel works; the frame switches no view meanwhile, and a second start
    // returns at once. A house that cannot be read while another program holds the database is
    // read again when the user asks for it, or ends the batch. A house's results are stored only
    // while the file holds the house as it was calculated: one that another program deleted is
    // named and loses its list row, one it changed meanwhile is named. The batch reports once:
    // the finish box, or, when the log has lines or the batch was cancelled, the log ending with
    // how the batch ended and how many houses' results were stored, were no longer in the
    // database or were changed.
    void CalculateSelectedHouses(short mode);
    // Replaces the house's result rows by the run's 4, or 24 when the batch runs by orientation
    // (mode 1), and sets its Status and Template, all in one transaction. A value that is not a
    // number changes nothing and is logged; a house no longer in the file takes nothing.
    void WriteResultsRows(const std::string& houseId, const CCalcResults& results, short mode);
    std::string startIdText;
    int originViewType = 13;
    MyCug houseGrid;
    // The calculation of the house the batch runs; after the batch, that of its last house.
    std::shared_ptr<CCalcResults> calcResults;

private:
    // Done: the house's turn is over, its run failed, was cancelled or left its results to be
    // stored; Gone: another program deleted the house before it was read.
    enum class HouseOutcome { Done, Skipped, Gone, Abort };
    // What a store found in the file: the house as calculated (its results written), no house,
    // or a house with other inputs.
    enum class StoreOutcome { Stored, Gone, Changed };
    // A house's result rows and columns as they are written, every value a number.
    struct ResultRows {
        long long houseId = 0;
        std::vector<CDbValue> values;
        std::vector<CDbValue> units;
        int status = 0;
        CDbValue templatePath;
        // The house's inputs as calculated; nothing stores the rows for whatever house has the
        // ID.
        std::optional<CHouseInputsStamp> calculated;
    };
    // A house read, checked and filled, its decks written.
    struct ReadyHouse {
        std::unique_ptr<CCalcResults> calc;
        std::optional<CHouseInputsStamp> inputs;
    };
    // A house whose programs have ended, its reports not read yet.
    struct RanHouse {
        std::string houseId;
        std::shared_ptr<CCalcResults> calc;
        std::optional<CHouseInputsStamp> inputs;
    };
    // The last store of a house in the batch, under the name the commit group knows it by.
    struct StoreRecord {
        std::string name;
        StoreOutcome outcome;
    };

    // Runs the house's programs. `prepared`, when given, is the house made ready while the house
    // before ran; `nextId`, when not empty, the house to make ready while this one's last program
    // runs, into `next`. `houseBeforeWork` is the batch's work that needs nothing of this house,
    // the store of the house before among it: done while this house's first program runs, or
    // before this house is refused. A house whose programs end well is handed on in `ran`, to be
    // read and stored behind the next house's first program, or once the batch ends.
    HouseOutcome CalculateHouse(const std::string& houseId, short mode, CDbCommitGroup& stored,
                                const std::function<bool()>& cancelRequested, ReadyHouse prepared,
                                const std::string& nextId, ReadyHouse& next,
                                const std::function<void()>& houseBeforeWork,
                                std::optional<RanHouse>& ran);
    // Reads the ran house's reports and stores its results in `stored`, which commits them with
    // those of later houses. A failed reading or a value that is
    // no number is logged; any error is logged and ends the batch (Abort). It throws nothing.
    HouseOutcome StoreRanHouse(RanHouse house, short mode, CDbCommitGroup& stored);
    // Reads, checks and fills the house into `calc` and writes its decks: Done when it is ready
    // to run, with the inputs read in `stamp`. With `stored`, a refusal or a house no longer in
    // the file is logged or shown (after the results held in `stored` are committed); without, it
    // is left for the house's turn, and a busy database is not waited for.
    HouseOutcome PrepareHouse(const std::string& houseId, CCalcResults& calc,
                              std::optional<CHouseInputsStamp>& stamp, CDbCommitGroup* stored);
    // The rows to write for the run, or nothing (logged) when a value is not a number.
    std::optional<ResultRows> CheckedResultRows(const std::string& houseId,
                                                const CCalcResults& results, short mode);
    // Replaces the house's result rows and sets its Status and Template in one transaction,
    // unless the house is no longer in the file or no longer holds the inputs calculated.
    StoreOutcome WriteRows(const ResultRows& rows);
    // Removes the rows of these houses from the grid, its selection with them.
    void RemoveHouseRows(const std::set<long>& ids);

    bool batchRunning = false;
    // The last store of each house of the batch that has one, by house ID.
    std::map<long long, StoreRecord> stores;
};
