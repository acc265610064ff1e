#pragma once

// The house form, the program's first view: one house of DOMVIK_House with its five window
// rows (North, East, South, West, Skylight) and the results of its last calculation on a sheet
// of result pages. The main frame creates it anew each time the user comes back from a list and
// hands it the house to show and the list the user came from.

#include "engine/calc_results.h"
#include "house/whole_house_page.h"
#include "house/window_annual_energy_page.h"
#include "house/window_energy_cost_page.h"
#include "house/window_peak_energy_page.h"
#include "house/window_row_values.h"
#include "views/base_view.h"

#include <QTabWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CrsHouse;
class CValueRule;

class CInputView : public CBaseView {
public:
    CInputView();
    // Closes the house recordset and the connection; the pages leave the sheet before it goes,
    // as they are members of the form.
    ~CInputView() override;

    // Opens the database (asking for another file when it is missing), fills the lists, builds
    // the result sheet once and shows the start house. Runs again after a database switch.
    void OnInitialUpdate() override;

    // Opens the house recordset; an empty house table first gets the sample house.
    void QueryTable() override;
    void ShowCurrentRecord() override;
    // Writes the house on show with its window rows and the results on show, all or nothing,
    // and shows it as stored. Nothing happens when the house is not modified; a refused number
    // or statement leaves it modified after saying why.
    void SaveRecord() override;
    // Reads the house on show again, as ReadHouseAgain, and tells what that says.
    void RefreshView() override;
    // The house row and its window row of each orientation (the first in table order, as the
    // form shows it), as the file holds them now; none when the house is gone.
    std::optional<CShownRecord> ReadShownRecord() override;
    std::string ShowRecordAgain() override { return ReadHouseAgain(); }

    // The ID text of the house to show first (empty: the first house).
    std::string startHouseId;
    // Nonzero when the form was opened from a named results list.
    int resultsListFlag = 0;
    // The list the form was opened from: 0 the house list, 7 the results list.
    int origin = 0;
    std::string resultsListName;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void resizeEvent(QResizeEvent* event) override;
    // Focus in and out of the edits that have leave and enter handlers.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tests' one way to the form's inner state and steps.
    friend class CInputViewProbe;

    // "%ld - %s" of every house, in table order.
    void FillHouseIdList();

    // U-factor and SHGC read-only where a library type is chosen, and in the locked rows.
    void ApplyTypeReadOnly();
    void ApplyTypeReadOnly(size_t orientation);
    // The lock without the area question.
    void ApplyWindowLock();
    // The total window area and its share of the floor area, from the five area edits.
    void UpdateTotalWindowArea();

    void OnButtonSetDefaults();

    void OnSelchangeHouseId();
    void OnSelchangeLocation();
    void OnSelchangeElectricRate();
    void OnSelchangeGasRate();

    void OnChangeDescription();
    void OnSelchangeSkylightType();
    // Back to the list the form came from, on this house.
    void OnButtonListView();
    // The hidden companion database choice: types from the database (lists and ">>" on, values
    // read-only) or typed in (types cleared, lists and ">>" off).
    void OnDatabaseWindows();
    void OnUserInputWindows();
    void OnBrowseWindowDatabase();

    // Drops the results on show for an empty calculation object of the same page layout and
    // marks the house modified; the focus stays where it was.
    void SetModified();

    // Keeps the result sheet over the "Results" box.
    void OnSize(int type, int cx, int cy);

    // The three window pages join the sheet while the results are by orientation; adding them
    // twice or removing absent ones does nothing.
    void AddWindowPages();
    void RemoveWindowPages();

    // Fill the result pages from a calculation object (nothing happens without one). The
    // whole-house fill also shows or hides the template note and makes its page current.
    void FillWholeHousePage(const CCalcResults* results);
    // Fills every page on the sheet and leaves the page that was current current.
    void RedisplayResults(const CCalcResults* results);

    // The calculation by window orientation.
    void OnCalculateByOrientation();

    // The house recordset; viewRecordset owns it.
    CrsHouse* houseRecordset = nullptr;
    std::unique_ptr<QTabWidget> resultsSheet;
    CWholeHousePage wholeHousePage;
    CWindowAnnualEnergyPage annualEnergyPage;
    CWindowEnergyCostPage energyCostPage;
    CWindowPeakEnergyPage peakEnergyPage;
    // Something was typed into a window value, the floor area or the description since that
    // edit was last left; northAreaEdited for the North area.
    bool valueEdited = false;
    bool northAreaEdited = false;
    // The window areas as last shown, in display units, by orientation.
    std::array<std::string, 5> lastAreaText;
    // 0: the sheet shows the whole-house page only; 1: all four pages.
    short resultsPageMode = 0;
    std::unique_ptr<CCalcResults> calcResults;
    // In display units, by orientation.
    std::array<float, 5> windowU{};
    std::array<float, 5> windowSHGC{};
    std::array<float, 5> windowAirLeakage{0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    std::string sideDatabasePath;
    // Currency per 100 000 Btu.
    float gasRate = 0;
    // Currency per kWh.
    float electricRate = 0;

    // The window ID of a window type text: the whole number before the first '-' or ':', blanks
    // around it allowed; none when there is neither or no such number ("User defined").
    static std::optional<int32_t> WindowIDFromType(const std::string& typeText);

    // The start-up proper. Ends the process with exit code 1 when no database is chosen or the
    // file will not open.
    void InitForm();
    // True when currentDb is there or the user picked another file.
    bool CheckDatabaseFile();
    void ShowStartHouse();
    // The lookup lists filled from their tables, in table order ("User defined" first in the
    // rate lists).
    void FillLookupCombos();
    // A window row's solar gain list, filled from viewDb.
    void FillSolarGainList(int controlId);
    // The library rate of the row selected in rate list 1142 or 1143; no number (NaN) for one no
    // screen can show (ShowableNumber), 0 without a selection.
    float RateOfSelection(int controlId);
    // The ID of the solar gain control a window row's list shows; with no selection, the
    // row's control the library lacks, else that of the list's first entry.
    int32_t SolarGainControlID(int orientation) const;
    // The library window a row names: that of its type list's item, or with no item selected
    // the row's window the library lacks; none for a user-defined window.
    std::optional<int32_t> RowWindowID(size_t orientation) const;
    // "User defined", then "%d: %s" of every library window with an ID of 0 or more.
    void FillWindowTypeCombos();
    // House 1 "Default" with its five window rows, in one transaction.
    void InsertSampleHouse();
    // Shows a window row as stored, and adds it to the record as shown.
    void ShowWindowRow(int orientation, CShownRecord& shown);
    void SetUnitLabels();
    // East, South and West follow North while the lock box is on.
    void UpdateWindowLock(bool askAreas);
    void CopyNorthWindow(bool askAreas);
    // A window area text as entered to m2 (toSI) or display units; in percent mode a share of
    // the floor area.
    std::string ConvertWindowAreaText(const std::string& areaText, bool toSI) const;
    // Package and foundation defaults of the house's location.
    void OfferDefaultPackage(const std::string& label, bool ask);
    void OfferDefaultFoundation(bool apply, bool ask);
    // The stored results of a house into a new calculation object and onto the pages.
    void LoadStoredResults(const std::string& houseIdText);
    void OnSelchangeHouseType();
    void OnSelchangeEnvelopePackage();
    void OnSelchangeFoundation();
    void OnSelchangeHvacType();
    // Typing: North's U-factor, SHGC and air leakage re-apply the lock at once.
    void OnChangeNorthUFactor();
    void OnChangeNorthWindowValue();
    // A typed rate is the house's cost; unlike the library rate at the typed decimals it is
    // "User defined".
    void OnChangeElectricRate();
    void OnChangeGasRate();
    // Leaving an edit: the exchange checks every number first; after typing, the results drop.
    void OnKillFocusNorthArea();
    void OnKillFocusArea();
    void OnKillFocusWindowValue();
    void OnKillFocusHouseText();
    void OnKillFocusRate();
    void OnSetFocusWindowEdit(QWidget* edit);
    void OnWindowLock();
    // Enter moves on like Tab, from the control that has the focus.
    void OnEnter();
    void OnSelchangeNorthType();
    void OnSelchangeEastType();
    void OnSelchangeSouthType();
    void OnSelchangeWestType();
    // A library window's U-factor (SI) and SHGC as a row took them, with the texts the row
    // showed for them: while it shows them, the row stands for these numbers.
    struct PickedWindow {
        float uFactor = 0;
        float shgc = 0;
        std::string uFactorText;
        std::string shgcText;
    };
    // The library window's U-factor and SHGC (texts empty); none when the ID finds none.
    std::optional<PickedWindow> LookupWindowType(int32_t id);
    // Shows a library window's values in a row with these decimals and keeps them for the row.
    void ShowPickedWindow(size_t orientation, PickedWindow window, int decimals);
    // A row's U-factor and SHGC texts, painted at once.
    void SetEditTexts(size_t orientation, const std::string& uFactorText,
                      const std::string& shgcText);
    void OnSelchangeSolarGain();
    // The ">>" buttons: the row takes the U-factor, SHGC and type of a window picked from the
    // library; Cancel, or OK without a row, changes nothing.
    void OnPickNorthWindow();
    void OnPickEastWindow();
    void OnPickSouthWindow();
    void OnPickWestWindow();
    void OnPickSkylightWindow();
    void EnableWindowTypeChoice(bool fromDatabase);
    void OnSaveRecord();
    // The house row, then the window and result rows, in one transaction on the house as the
    // form showed it (WriteShownRecord); then the house is no longer modified, and the ID list
    // and the form are read back (ReadHouseAgain). The name comes from the house record. Errors
    // of the writing propagate. False, with nothing written, when the house is no longer in the
    // file.
    bool UpdateHouseRecord(const std::string& nameText);
    // The columns of the house row and of a window row that the form shows, with their labels.
    static const CShownRecord::Columns houseColumns;
    static const CShownRecord::Columns windowColumns;
    // A house's record, with nothing in it yet.
    static CShownRecord HouseRecord(int32_t id);
    // Reads the ID list and the house on show again, by the house's ID. A house that another
    // program deleted is not replaced by another: the form keeps what it shows, and the text
    // returned says so. Else the house is shown as stored, every edit that shows its value left
    // as the user has it, and what another program changed is to be told (TakeChangeNote).
    // Empty when the house is there.
    std::string ReadHouseAgain();
    // Writes the five window rows anew from the form, a value that stayed as shown carried over
    // as the form read it, and replaces the result rows: 24 while the sheet shows the window
    // pages, else 4.
    void WriteWindowAndResultRows(const std::string& houseIdText);
    // The Report command: writes and shows the report of the house as stored, after the form's
    // edits were saved.
    void OnReport();
    void PositionResultsSheet();
    // The sheet with the whole-house page first, then the window pages.
    void CreateResultsSheet();
    // The window pages' fills; nothing happens without a calculation object.
    void FillWindowAnnualEnergyPage(const CCalcResults* results);
    void FillWindowEnergyCostPage(const CCalcResults* results);
    void FillWindowPeakEnergyPage(const CCalcResults* results);
    // The calculation of the whole house.
    void OnCalculateResults();
    // The input checks of a calculation, shown in the message log; true when one failed.
    bool CheckFormInputs();
    // Calculates the house as the form shows it (mode 0 whole house, 1 by orientation) and
    // shows the results; refusals and failures go to the errors dialog. True when the run
    // gave results.
    bool RunHouseCalculation(short mode);
    // Both calculation commands: a run that gives results marks the house; a refused or failed
    // one leaves the mark as it was, since nothing was edited.
    void CalculateHouse(short mode);
    // Ends the typing in the focused window edit as leaving it would, for the commands that take
    // the form's values: an area typed just now counts in the total, and a changed window value
    // drops the results it no longer matches. False when its value was refused.
    bool FinishTyping();
    // A float field of the form and its edit, exchanged with the number judged by the rule of
    // its field on the way back: read as a double, so that one too large for a float is refused
    // by its rule, naming the field. In display units. While the edit shows the text the form set
    // for a number (held, internal units), that number is judged, which a mark such as "***"
    // cannot give back, as JudgesHeld says (stored: the number as the file held it).
    void ExchangeNumber(CDataExchange& dx, int id, float& field, const CValueRule& rule,
                        int quantity, std::optional<float> held = std::nullopt,
                        std::optional<float> stored = std::nullopt);
    // A rate and its edit likewise; while the edit shows the text the form set for the rate, the
    // number a save would store, or the calculation would take, is judged, which a mark such as
    // "***" cannot give back.
    // A rate edit's numbers while it shows the text the form set: the rate it shows, and the
    // house's cost a save stores. They differ only where the house's library rate is no number:
    // the edit shows the mark, and the house keeps its own cost until another rate is picked or
    // one is typed.
    struct ShownRate {
        float shown = 0;
        float kept = 0;
    };
    void ExchangeRate(CDataExchange& dx, int id, float& field, const CValueRule& rule,
                      const ShownRate& rate, float stored);
    // A window row's U-factor or SHGC likewise, judged as a save would store it (kept: its
    // member of WindowRowKept): a library window's value too, though its edit is not typed in.
    void ExchangeWindowValue(CDataExchange& dx, size_t orientation, int id, float& field,
                             const CValueRule& rule, std::optional<float> WindowRowKept::*kept,
                             int quantity);
    // In a data exchange that takes values back, after the float fields: the floor area and the
    // window areas within the range the simulator takes.
    void CheckHouseNumbers(CDataExchange& dx);
    // Whether the exchange judges a number that an edit holds as the form set it, not typed
    // (stored: the number the file held for it when the house was shown). A save judges only
    // what it writes, so not a number that stayed as stored; a leave judges only what was typed,
    // so that a click or typing never lands in a field the user did not choose; the calculation
    // judges every number it uses. A stored number that its rule refuses is named when the house
    // is shown (NameRefusedStoredNumbers).
    bool JudgesHeld(float held, std::optional<float> stored) const;
    // The window value edit that got the focus last, until another control of the form takes the
    // focus or a record is shown: the focus may meanwhile be in another window (a prompt).
    QWidget* lastValueEdit = nullptr;
    // The window rows of the house on show as last read from the database, by orientation; none
    // where the house has no row. A save keeps these numbers where the edits still show them.
    std::array<std::optional<WindowRowValues>, 5> storedWindows;
    // A row's stored numbers, each as an optional; none where the house has no row.
    WindowRowKept StoredRowNumbers(size_t orientation) const;
    // The library window each row took last since it was shown; none where it took none.
    std::array<std::optional<PickedWindow>, 5> pickedWindows;
    // The window and solar gain control IDs of the rows on show that the library lacks: their
    // lists show no item, the rows keep the IDs, and a calculation refuses them as the batch
    // does. They count while the list shows no item.
    std::array<std::optional<int32_t>, 5> unlistedWindowIds;
    std::array<std::optional<int32_t>, 5> unlistedSolarGainIds;
    // The floor area the edit was last given, in internal units: while the edit shows its text,
    // the number stays as it is.
    float shownFloorArea = 0;
    ShownRate electricShown;
    ShownRate gasShown;
    // The house row's numbers as last read from the database, before a library rate took the
    // place of its cost: a save leaves the columns whose number is still this one as stored.
    struct StoredHouseNumbers {
        float totalWindowArea = 0;
        float electCost = 0;
        float gasCost = 0;
    };
    StoredHouseNumbers storedHouse;

    std::string TextOfEdit(int id) const;
    std::string TextOfList(int id) const;
    // "%ld %s" of the house's ID and stored name.
    std::string RunName();
    void ShowRunError(const std::string& text);
    // Connects the controls' notifications and the commands to their handlers, by ID.
    void MapNotifications();
    void PickWindow(int orientation);
    void OnChangeNorthArea();
    void OnChangeWindowValue();
    bool IsWindowEdit(const QWidget* widget) const;
    void OnLeaveEdit(int id);
    void OnSelchangeWindowType(int orientation);
    // `rate` is what the edit was last given; while it shows that text, the cost is the kept one.
    void TypedRate(int listId, int editId, int32_t& costId, float& cost, const ShownRate& rate);
    void OnChangeName();
    void OnChangeFloorArea();
    // A pick in a rate list: "User defined" keeps the typed rate, a library rate is shown and
    // taken with its ID; the costs on show follow.
    void PickRate(int listId, int editId, float& rate, int32_t& costId, float& cost,
                  ShownRate& shown);
    // A library rate of the list's selection for the rate edit (as the house shows it or a pick
    // takes it): a sound one is the house's cost, one that is no number shows the mark and leaves
    // the cost as it is.
    void TakeLibraryRate(int listId, int editId, float& rate, float& cost, ShownRate& shown);

    // The house row's floor area in m2; 0 without a row.
    float HouseFloorArea() const;
    // The house row's rates, as its rate edits stand for them, the number behind a rounded text
    // included; the result pages price with them as the report and the results list do. 0
    // without a row.
    float HouseElectricRate() const;
    float HouseGasRate() const;
    // lastAreaText of an orientation in m2.
    double WindowAreaSI(int orientation) const;
    // The texts of a window row's four edits.
    WindowRowTexts RowTexts(size_t orientation) const;
    // The numbers a row's edits stand for where they show a text the form set: the stored
    // row's, a picked library window's, or, in a locked row, North's.
    WindowRowKept KeptRowNumbers(size_t orientation) const;
    // The numbers a save writes for a row (SI): the kept ones, the typed ones elsewhere. The
    // calculation takes the same numbers.
    WindowRowValues RowValues(size_t orientation) const;
    // A row's area in display units as the calculation takes it, for the per-area results.
    std::string RunAreaText(size_t orientation) const;

    // A leave handler runs; the focus moves it causes are no leave of their own.
    bool leaving = false;
    // A save takes the form's values.
    bool saving = false;
    // Names in one box, after the house is shown, every stored number of it that its rule
    // refuses and every library rate it uses that is no number; each once while the same house
    // is shown, so that a save or a re-read does not name it again.
    void NameRefusedStoredNumbers();
    // The lines NameRefusedStoredNumbers would name now.
    std::vector<std::string> RefusedStoredNumbers() const;
    int32_t namedHouseId = -1;
    std::set<std::string> namedRefusals;
};
