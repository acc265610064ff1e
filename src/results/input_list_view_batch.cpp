// The batch calculation of the house list: the selected houses, calculated one after another.
// A house's results are read and written while the next house's first program runs (the last
// house's once the batch ends), and committed with those of the houses around it a few times a
// second; while the database is busy they are held and tried again.

#include "results/input_list_view.h"

#include "app/calculation_guard.h"
#include "app/number_format.h"
#include "database/house_window_rows.h"
#include "database/rs_house.h"
#include "engine/calc_results.h"
#include "engine/house_calc_inputs.h"
#include "engine/message_log.h"
#include "engine/sim_errors_dlg.h"
#include "engine/simulation_progress_dlg.h"
#include "grid/control/ug_cell_selection.h"
#include "platform/db_busy_wait.h"
#include "platform/db_commit_group.h"
#include "platform/db_error_guard.h"
#include "platform/db_exception.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "platform/single_range.h"
#include "platform/wait_cursor.h"
#include "platform/write_permission.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr int progressTitle = 151;
constexpr const char* logTitle = "Simulation results";
// How long stored results may wait for their commit: the disk's wait then falls on a few houses
// a second instead of on every one, and a crash loses at most this much of the batch. It is also
// the pause between two attempts while another program keeps the database busy.
constexpr std::chrono::milliseconds commitInterval(250);
// How long the batch waits for a busy database, to read a house or to store the results at its
// end, before it asks whether to wait on.
constexpr std::chrono::seconds storeWait(10);

// Marks a batch as running, in the view and in the frame, for as long as it lives.
class CBatchGuard {
public:
    CBatchGuard(bool& running, std::function<void()> cancel)
        : running(running), frameGuard(std::move(cancel)) {
        running = true;
    }
    ~CBatchGuard() { running = false; }
    CBatchGuard(const CBatchGuard&) = delete;
    CBatchGuard& operator=(const CBatchGuard&) = delete;

private:
    bool& running;
    const CCalculationGuard frameGuard;
};

// Commits the results still held before the batch reports, with its status window up and
// served. While the database stays busy the user is asked, after a while or at once on Cancel,
// whether to wait on; the houses whose results are given up are logged by name, with the cause.
// A Cancel that ended the batch counts here too: with results still held, the user is asked at
// the first attempt that fails, not after another wait. Returns the names of the houses whose
// results were given up.
std::vector<std::string> StoreHeldResults(CDbCommitGroup& stored,
                                          CSimulationProgressDlg& progress) {
    auto askAt = std::chrono::steady_clock::now() + storeWait;
    std::string lastCause;
    const std::vector<std::string> lost = stored.Finish([&](const std::string& cause) {
        lastCause = cause;
        if (!progress.IsCancelRequested() && std::chrono::steady_clock::now() < askAt)
            return true;
        progress.cancelRequested = false;
        const size_t houses = stored.Held().size();
        MessageRequest question;
        question.text = "The results of " + std::to_string(houses) +
                        (houses == 1 ? " house are" : " houses are") + " not stored yet: " + cause +
                        ".\n\nRetry waits for the database again; Cancel gives these results up.";
        question.buttons = MsgButtons::RetryCancel;
        question.icon = MsgIcon::Warning;
        if (CPrompt::MessageBox(question) != IDRETRY)
            return false;
        askAt = std::chrono::steady_clock::now() + storeWait;
        return true;
    });
    for (const std::string& house : lost)
        AddToMessageLog("House " + house + ": the results could not be stored (" + lastCause + ")");
    return lost;
}

// What became of the houses of a batch, for its last line.
struct BatchCounts {
    size_t selected = 0;
    size_t stored = 0;
    size_t gone = 0;    // no longer in the database, before their run or at their store
    size_t changed = 0; // changed by another program while they were calculated
};

// The log's last line: how the batch ended, how many houses it stored, and how many another
// program deleted or changed.
std::string BatchEnd(bool finished, bool aborted, const BatchCounts& counts) {
    const std::string how = finished  ? "Calculations are finished"
                            : aborted ? "Calculations were stopped"
                                      : "Calculations were cancelled";
    std::string line = how + ": the results of " + std::to_string(counts.stored) + " of " +
                       std::to_string(counts.selected) +
                       (counts.selected == 1 ? " house were" : " houses were") + " stored";
    if (counts.gone > 0)
        line += "; " + std::to_string(counts.gone) + (counts.gone == 1 ? " was" : " were") +
                " no longer in the database";
    if (counts.changed > 0)
        line += "; " + std::to_string(counts.changed) + (counts.changed == 1 ? " was" : " were") +
                " changed by another program while " +
                (counts.changed == 1 ? "it was" : "they were") + " calculated";
    return line + ".";
}

// Asks whether to wait on for a database that another program keeps locked while a house is
// read; false gives the rest of the batch up.
bool AskRetryBusyHouse(const std::string& house) {
    MessageRequest question;
    question.text = "House " + house + " cannot be read: " + CDbException::busyCause +
                    ".\n\nRetry waits for the database again; Cancel stops the calculations.";
    question.buttons = MsgButtons::RetryCancel;
    question.icon = MsgIcon::Warning;
    return CPrompt::MessageBox(question) == IDRETRY;
}

// Logs the error that ended the batch at the house, named by ID and name ("4 Cold Cabin").
void LogStopped(const std::string& house, const std::exception& error) {
    AddToMessageLog("House " + house + ": the calculation stopped (" + CDbErrorGuard::Cause(error) +
                    ")");
}

// "ID name" of the house on a row of the house grid, as the log names houses; the ID alone for
// a house without a name.
std::string HouseLabel(CUGCtrl& grid, long row) {
    // A cell's text is good until the next one is read.
    const char* id = grid.GetCellText(0, row);
    std::string label = id ? id : "";
    const char* name = grid.GetCellText(1, row);
    if (name && *name)
        label.append(" ").append(name);
    return label;
}

} // namespace

void CInputListView::OnCalculateResults() {
    CalculateSelectedHouses(0);
}

void CInputListView::OnCalculateByOrientation() {
    MessageRequest question;
    question.text = "This may take several seconds or minutes depending on your computer. The "
                    "results from this calculation show the heating and cooling energy impact "
                    "from windows by orientation ";
    question.caption = "Information";
    question.buttons = MsgButtons::OKCancel;
    question.icon = MsgIcon::Information;
    if (CPrompt::MessageBox(question) != IDOK)
        return;
    CalculateSelectedHouses(1);
}

void CInputListView::CalculateSelectedHouses(short mode) {
    if (batchRunning)
        return;
    CUGCellSelection* selection = houseGrid.GetSelection();
    int col = 0;
    long row = 0;
    if (!selection || selection->GetFirstSelected(&col, &row) != 0)
        return;
    int firstCol = 0;
    int lastCol = 0;
    long firstRow = 0;
    long lastRow = 0;
    const long houseCount =
        selection->GetSelectedRange(&firstCol, &firstRow, &lastCol, &lastRow) == 0
            ? lastRow - firstRow + 1
            : 1;
    // The rows are read once, so that nothing done between houses changes what runs.
    std::vector<std::string> houseIds;
    std::vector<std::string> houseLabels;
    do {
        if (col != 0 || row < 0)
            continue;
        const char* text = houseGrid.GetCellText(0, row);
        houseIds.emplace_back(text ? text : "");
        houseLabels.push_back(HouseLabel(houseGrid, row));
    } while (selection->GetNextSelected(&col, &row) == 0);
    // Results that cannot be stored are not worth a run.
    if (const std::string refusal = UnsaveableDatabaseText(viewDb.Path()); !refusal.empty()) {
        CPrompt::AppMessageBox(refusal + "\nNo house was calculated.");
        return;
    }

    CSimulationProgressDlg progress;
    progress.setWindowModality(Qt::ApplicationModal);
    progress.Start(progressTitle, 0, static_cast<int>(houseCount));
    const CBatchGuard guard(batchRunning, [&progress] { progress.cancelRequested = true; });
    // A read that meets another program's lock waits with the window served, Cancel included:
    // the progress dialog keeps the user away from every other command.
    const CDbBusyWait::Scope waitScope(
        {.limit = storeWait, .serveInput = true, .giveUp = [&progress] {
             return progress.IsCancelRequested();
         }});
    BeginMessageLog();
    stores.clear();
    // The houses that another program deleted before their turn.
    std::set<long> goneBeforeRun;
    CDbCommitGroup stored(viewDb, commitInterval);
    int counter = 0;
    bool aborted = false;
    // The house after the running one, made ready while its last program ran.
    ReadyHouse prepared;
    // The house whose programs ended last, read and stored while the next one's first program
    // runs; the store ends the batch when it fails.
    std::optional<RanHouse> ran;
    const auto storeRan = [&] {
        if (!ran)
            return;
        const HouseOutcome outcome = StoreRanHouse(std::move(*ran), mode, stored);
        ran.reset();
        aborted = aborted || outcome == HouseOutcome::Abort;
    };
    const auto cancelRequested = [&progress, &aborted] {
        return progress.IsCancelRequested() || aborted;
    };
    for (size_t next = 0; next < houseIds.size() && !aborted;) {
        const std::string& houseId = houseIds[next];
        const std::string nextId = next + 1 < houseIds.size() ? houseIds[next + 1] : "";
        // Between houses a Cancel click is taken; the new window is shown and painted while the
        // first house's programs run.
        if (counter > 0)
            QCoreApplication::processEvents();
        if (progress.IsCancelRequested())
            break;
        // The bar's step and the store of the house before need nothing of this house: they
        // are done while its first program runs. The bar paints itself, served with the window.
        const auto houseBeforeWork = [&] {
            progress.SetPos(counter);
            storeRan();
        };
        try {
            const HouseOutcome outcome =
                CalculateHouse(houseId, mode, stored, cancelRequested, std::move(prepared), nextId,
                               prepared, houseBeforeWork, ran);
            aborted = aborted || outcome == HouseOutcome::Abort;
            if (outcome == HouseOutcome::Gone)
                goneBeforeRun.insert(ParseWholeNumber(houseId).value_or(0));
        } catch (const std::exception& error) {
            // A house made ready early is the next one's, not this one's if it runs again.
            prepared = {};
            houseBeforeWork();
            if (progress.IsCancelRequested())
                break;
            if (!aborted && IsBusyError(error) && AskRetryBusyHouse(houseLabels[next]))
                continue; // the same house again
            // The batch ends here; what it has calculated is still stored below.
            if (!aborted)
                LogStopped(houseLabels[next], error);
            aborted = true;
        }
        ++next;
        ++counter;
    }
    storeRan();
    // Only a batch that ran to its end says so; one cancelled or aborted shows its log alone.
    const bool finished = !aborted && !progress.IsCancelRequested();
    // Every house has run: a full bar says so while the results may still wait for the database.
    if (finished)
        progress.SetPos(progress.progressCtrl->maximum());
    // A store given up counts for nothing, whatever it found.
    for (const std::string& lost : StoreHeldResults(stored, progress))
        std::erase_if(stores, [&lost](const auto& store) { return store.second.name == lost; });
    BatchCounts counts{.selected = houseIds.size(), .gone = goneBeforeRun.size()};
    std::set<long> gone = goneBeforeRun;
    for (const auto& [id, store] : stores) {
        switch (store.outcome) {
        case StoreOutcome::Stored:
            ++counts.stored;
            break;
        case StoreOutcome::Gone:
            ++counts.gone;
            gone.insert(static_cast<long>(id));
            AddToMessageLog("House " + std::to_string(id) +
                            ": the results were not stored: the house is no longer in the "
                            "database (another program deleted it)");
            break;
        case StoreOutcome::Changed:
            ++counts.changed;
            AddToMessageLog("House " + store.name +
                            " was changed by another program while it was calculated; its "
                            "results were not stored");
            break;
        }
    }
    RemoveHouseRows(gone);
    // Hidden rather than closed: closing the window counts as its Cancel.
    progress.hide();
    // One report: the log's lines, the houses given up last among them, then how the batch
    // ended; the finish box alone when nothing else is to be told. A cancelled batch tells how
    // many houses it stored; one stopped by an error has shown the error.
    const bool cancelled = !finished && !aborted;
    if (!messageLogText.empty() || cancelled)
        AddToMessageLog(BatchEnd(finished, aborted, counts));
    else if (finished)
        CPrompt::AppMessageBox("Calculations are finished", MsgButtons::OK, MsgIcon::Information);
    ShowMessageLog(logTitle);
}

CInputListView::HouseOutcome CInputListView::CalculateHouse(
    const std::string& houseId, short mode, CDbCommitGroup& stored,
    const std::function<bool()>& cancelRequested, ReadyHouse prepared, const std::string& nextId,
    ReadyHouse& next, const std::function<void()>& houseBeforeWork, std::optional<RanHouse>& ran) {
    std::optional<CHouseInputsStamp> inputs;
    // No earlier house's calculation object survives a refusal.
    if (prepared.calc) {
        calcResults = std::move(prepared.calc);
        inputs = std::move(prepared.inputs);
    } else {
        // The house before is stored first, so that a refusal shown here comes after it.
        houseBeforeWork();
        calcResults = std::make_shared<CCalcResults>(mode);
        if (const HouseOutcome refused = PrepareHouse(houseId, *calcResults, inputs, &stored);
            refused != HouseOutcome::Done)
            return refused;
    }
    CCalcResults& calc = *calcResults;

    // The window is served while the programs run, so that Cancel stops the run at once; a
    // cancelled run is not a failure to log.
    calc.cancelRequested = cancelRequested;
    calc.whileFirstProgramRuns = houseBeforeWork;
    // The next house is read and its decks and processor files written while this one's last
    // program runs, which needs none of them. Only a house found ready is kept: any refusal or
    // error is met again, and reported, at its own turn.
    if (!nextId.empty())
        calc.whileLastProgramRuns = [this, &nextId, &next, mode] {
            ReadyHouse ready{std::make_unique<CCalcResults>(mode), std::nullopt};
            try {
                const CDbBusyWait::Scope noWait(
                    {.limit = std::chrono::milliseconds(0), .serveInput = false, .giveUp = {}});
                if (PrepareHouse(nextId, *ready.calc, ready.inputs, nullptr) ==
                        HouseOutcome::Done &&
                    ready.calc->PlaceProcessorFilesAhead())
                    next = std::move(ready);
            } catch (const std::exception&) {
            }
        };
    const bool programsEnded = calc.RunPrograms(&calc.templateStatus);
    calc.whileFirstProgramRuns = nullptr;
    calc.whileLastProgramRuns = nullptr;
    if (!programsEnded) {
        // Every line of the log names its house as the check lines do: "House", ID and name.
        if (!calc.cancelled)
            AddToMessageLog("House " + calc.runId + ": " + calc.errorText);
        return HouseOutcome::Done;
    }
    calc.templatePathUsed = CCalcResults::TemplatePath();
    ran.emplace(RanHouse{houseId, calcResults, std::move(inputs)});
    return HouseOutcome::Done;
}

CInputListView::HouseOutcome CInputListView::StoreRanHouse(RanHouse house, short mode,
                                                           CDbCommitGroup& stored) {
    CCalcResults& calc = *house.calc;
    try {
        if (!calc.ReadRunResults()) {
            AddToMessageLog("House " + calc.runId + ": " + calc.errorText);
            return HouseOutcome::Done;
        }
        // The rows are taken now, since the group may write them again after a busy commit.
        std::optional<ResultRows> rows = CheckedResultRows(house.houseId, calc, mode);
        if (!rows)
            return HouseOutcome::Done;
        rows->calculated = std::move(house.inputs);
        try {
            stored.Add(calc.runId, [this, name = calc.runId, rows = std::move(*rows)] {
                const CWaitCursor waitCursor;
                // Made again after a busy commit: the last store's outcome counts.
                stores.insert_or_assign(rows.houseId, StoreRecord{name, WriteRows(rows)});
            });
        } catch (const std::exception& error) {
            AddToMessageLog("House " + calc.runId + ": the results could not be stored (" +
                            CDbErrorGuard::Cause(error) + ")");
            return HouseOutcome::Abort;
        }
        return HouseOutcome::Done;
    } catch (const std::exception& error) {
        // Called behind the next house's program, where nothing may be thrown: the error ends
        // the batch here.
        LogStopped(calc.runId.empty() ? house.houseId : calc.runId, error);
        return HouseOutcome::Abort;
    }
}

CInputListView::HouseOutcome CInputListView::PrepareHouse(const std::string& houseId,
                                                          CCalcResults& calc,
                                                          std::optional<CHouseInputsStamp>& stamp,
                                                          CDbCommitGroup* stored) {
    // A house made ready early says nothing: a refusal is met, and logged, again at its turn.
    std::optional<CMessageLogMute> quiet;
    if (!stored)
        quiet.emplace();
    const std::optional<long> id = ParseWholeNumber(houseId);
    if (!id)
        return HouseOutcome::Skipped;
    // Read before the house is: a change made while it is read shows at the store, which then
    // stores nothing, rather than slipping past it.
    stamp = CHouseInputsStamp::Read(viewDb, *id);
    CrsHouse house;
    house.Open();
    if (!stamp || !house.FindID(static_cast<int32_t>(*id))) {
        AddToMessageLog("House " + houseId +
                        ": not calculated: it is no longer in the database (another program "
                        "deleted it)");
        return HouseOutcome::Gone;
    }
    const CHouseWindowRows windows(*house.GetDatabase(), house.ID);
    // The batch calculates the house as stored. Its numbers are judged first, as the form judges
    // them before its checks: a number out of range is named by its range.
    HouseCalcSource source = HouseCalcSource::Stored(house, windows);
    CHouseCalcInputs inputs(viewDb);
    if (inputs.CheckNumbers(source) != CHouseCalcInputs::Outcome::Filled) {
        AddToMessageLog("House " + source.runName + ": " + inputs.Refusal());
        return HouseOutcome::Skipped;
    }
    // Every window row is there once the window check has passed the house.
    if (house.ValidateWindows(windows))
        return HouseOutcome::Skipped;
    const auto abort = [&](const std::string& runName, const std::string& text) {
        if (!stored)
            return HouseOutcome::Abort;
        stored->TryCommit(); // the earlier houses' results, before the wait on the user
        CSimErrorsDlg dlg;
        dlg.runName = runName;
        dlg.errorText = text;
        dlg.DoModal();
        return HouseOutcome::Abort;
    };

    switch (inputs.Fill(source, calc)) {
    case CHouseCalcInputs::Outcome::RowMissing:
    case CHouseCalcInputs::Outcome::NumberOutOfRange:
        AddToMessageLog("House " + source.runName + ": " + inputs.Refusal());
        return HouseOutcome::Skipped;
    case CHouseCalcInputs::Outcome::NoSizingWindow:
    case CHouseCalcInputs::Outcome::ReservedWindow:
    case CHouseCalcInputs::Outcome::WeatherFileMissing:
        return abort(source.runName, inputs.ErrorText());
    case CHouseCalcInputs::Outcome::Filled:
        break;
    }
    house.Close();

    std::string message;
    if (!calc.WriteDecks(message))
        return abort(CCalcResults::deckErrorRunName, message);
    return HouseOutcome::Done;
}

void CInputListView::WriteResultsRows(const std::string& houseId, const CCalcResults& results,
                                      short mode) {
    // Whatever house has the ID takes the results: nothing tells which one was calculated.
    if (const std::optional<ResultRows> rows = CheckedResultRows(houseId, results, mode))
        WriteRows(*rows);
}

std::optional<CInputListView::ResultRows>
CInputListView::CheckedResultRows(const std::string& houseId, const CCalcResults& results,
                                  short mode) {
    const std::optional<long> id = ParseWholeNumber(houseId);
    if (!id)
        return std::nullopt;
    const int count = mode == 1 ? kResultSlotCount : 4;
    // Every value must stand in SQL as a number before the old rows go; an empty slot is stored
    // as the whole number 0.
    ResultRows rows;
    rows.houseId = *id;
    rows.values.reserve(static_cast<size_t>(count));
    rows.units.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const std::string& value = results.resultValue[static_cast<size_t>(k)];
        rows.units.push_back(CDbValue::TextOrNull(results.resultUnits[static_cast<size_t>(k)]));
        if (value.empty()) {
            rows.values.emplace_back(0);
            continue;
        }
        const std::optional<double> number = ParseExactNumber(value);
        if (!number || !FitsSingle(*number)) {
            AddToMessageLog("House " + (results.runId.empty() ? houseId : results.runId) +
                            ": result " + std::to_string(k) + " is not a number");
            return std::nullopt;
        }
        // A result is single precision; the house form stores it as the same number.
        rows.values.emplace_back(StoredSingle(static_cast<float>(*number)));
    }
    rows.status = results.templateStatus;
    rows.templatePath = CDbValue::TextOrNull(results.templatePathUsed);
    return rows;
}

CInputListView::StoreOutcome CInputListView::WriteRows(const ResultRows& rows) {
    // The values are bound, so that the connection prepares each statement once for the batch.
    const long long key = rows.houseId;
    CDbTransaction transaction(viewDb);
    // Read inside the transaction, so that no other program changes the house before the rows
    // are written: the results go to the house that was calculated, or nowhere.
    if (rows.calculated) {
        const std::optional<CHouseInputsStamp> now = CHouseInputsStamp::Read(viewDb, key);
        if (!now)
            return StoreOutcome::Gone;
        if (*now != *rows.calculated)
            return StoreOutcome::Changed;
    }
    CDbStatement remove = viewDb.Prepare("DELETE FROM DOMVIK_Results WHERE HouseID = ?1");
    remove.Bind(1, key);
    remove.Run();
    CDbStatement insert =
        viewDb.Prepare("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                       "Results_Units, Results) VALUES (?1, ?2, ?3, ?4, ?5)");
    for (size_t k = 0; k < rows.values.size(); ++k) {
        insert.Bind(1, key);
        insert.Bind(2, static_cast<int>(k / 4 + 1));
        insert.Bind(3, static_cast<int>(k % 4 + 1));
        insert.Bind(4, rows.units[k]);
        insert.Bind(5, rows.values[k]);
        insert.Run();
    }
    // The house's row last: the store's last write. A house that another program deleted keeps
    // no result rows.
    CDbStatement status =
        viewDb.Prepare("UPDATE DOMVIK_House SET Status = ?1, Template = ?2 WHERE ID = ?3");
    status.Bind(1, rows.status);
    status.Bind(2, rows.templatePath);
    status.Bind(3, key);
    if (status.Run() == 0)
        return StoreOutcome::Gone;
    transaction.Commit();
    return StoreOutcome::Stored;
}

void CInputListView::RemoveHouseRows(const std::set<long>& ids) {
    if (ids.empty())
        return;
    // The rows below a removed one move up: the selection would stand on other houses.
    houseGrid.ClearSelection();
    for (long row = houseGrid.GetRowCount() - 1; row >= 0; --row)
        if (const char* text = houseGrid.GetCellText(0, row);
            text && ids.count(ParseWholeNumber(text).value_or(0)))
            houseGrid.RemoveRow(row);
    houseGrid.RedrawGrid();
}
