// The house form's save: the house row, its five window rows and the results on show, written
// together on the form's connection, then the form shows the house as stored.

#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/house_window_rows.h"
#include "database/rs_house.h"
#include "engine/house_number_rules.h"
#include "platform/db_connection.h"
#include "platform/db_error_guard.h"
#include "platform/db_recordset.h"
#include "platform/db_row_statement.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "platform/single_range.h"
#include "platform/wait_cursor.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Said of a house that the form shows and the file no longer holds.
constexpr const char* goneText = " is no longer in the database (another program deleted it)";

// The number that a float field's fixed-point text with these decimals stands for: a number is
// stored as its text has always written it. One that is not finite is bound as it is.
CDbValue FixedStored(float value, int decimals) {
    return std::isfinite(value) ? LeadingNumber(FormatFixed(value, decimals))
                                : static_cast<double>(value);
}

} // namespace

void CInputView::OnSaveRecord() {
    SaveRecord();
}

void CInputView::SaveRecord() {
    if (!recordModified || !OnRecord())
        return;
    // Every number the save writes is checked before the first statement; a refused one keeps
    // the house modified.
    {
        const QScopedValueRollback judging(saving, true);
        if (!FinishTyping() || !UpdateData(true))
            return;
    }
    CWaitCursor wait;
    const std::string name = TextOfEdit(IDC_HOUSE_NAME);
    // A refused statement rolls the whole save back and says why; the form keeps the edit.
    bool houseStored = true;
    CDbErrorGuard::Run(
        "Saving the house", [this, &name, &houseStored] { houseStored = UpdateHouseRecord(name); },
        CDbErrorGuard::EditKept);
    if (!houseStored)
        CPrompt::AppMessageBox("Saving the house failed: house " +
                               std::to_string(houseRecordset->ID) + goneText +
                               ". Nothing was changed; your edit is kept.");
}

bool CInputView::FinishTyping() {
    // The edit is the one the form's window has focused, even while the save question holds the
    // focus.
    QWidget* focused = window()->focusWidget();
    if (!valueEdited || !focused || !IsWindowEdit(focused) || leaving)
        return true;
    {
        const QScopedValueRollback guard(leaving, true);
        OnLeaveEdit(ControlId(focused));
    }
    return !valueEdited; // still set: the value was refused and the user told why
}

const CShownRecord::Columns CInputView::houseColumns = {{"Name", "Name"},
                                                        {"LocationID", "Location"},
                                                        {"HouseTypeID", "House Type"},
                                                        {"HVACSystemType", "HVAC System Type"},
                                                        {"TotalFloorArea", "Floor Area"},
                                                        {"EnvelopePackage", "Envelope Package"},
                                                        {"FoundationType", "Foundation Type"},
                                                        {"ElecCostID", "Electric Rate"},
                                                        {"ElectCost", "Electric Cost"},
                                                        {"GasCostID", "Gas Rate"},
                                                        {"GasCost", "Gas Cost"},
                                                        {"Description", "Description"},
                                                        {"TotalWindowArea", "Total Window Area"},
                                                        {"WindowLock", "Window Lock"},
                                                        {"Template", "Template"},
                                                        {"Status", "Template Status"}};

const CShownRecord::Columns CInputView::windowColumns = {
    {"WindowID", "Window Type"},     {"Area", "Area"},
    {"Ufactor", "U-factor"},         {"SHGC", "SHGC"},
    {"Infiltration", "Air Leakage"}, {"SolarGainControl", "Solar Gain Reduction"}};

CShownRecord CInputView::HouseRecord(int32_t id) {
    return CShownRecord("House " + std::to_string(id));
}

std::optional<CShownRecord> CInputView::ReadShownRecord() {
    if (!houseRecordset)
        return std::nullopt;
    const int32_t id = houseRecordset->ID;
    CShownRecord record = HouseRecord(id);
    {
        CDbStatement house = viewDb.Prepare("SELECT * FROM DOMVIK_House WHERE ID = ?1");
        house.Bind(1, CDbValue(id));
        const CDbStatement::ResetOnExit reset(house);
        if (!house.Step())
            return std::nullopt;
        record.AddRow(house, houseColumns);
    }
    // The row the form shows of each orientation: the first in table order that names it.
    CDbStatement window =
        viewDb.Prepare("SELECT * FROM DOMVIK_WindowList WHERE HouseID = ?1 AND Orientation = ?2 "
                       "ORDER BY _rowid_ LIMIT 1");
    for (const char* orientation : orientationNames) {
        window.Bind(1, CDbValue(id));
        window.Bind(2, CDbValue(orientation));
        const CDbStatement::ResetOnExit reset(window);
        if (window.Step())
            record.AddRow(window, windowColumns, std::string(orientation) + " ");
    }
    return record;
}

bool CInputView::UpdateHouseRecord(const std::string& /*nameText*/) {
    CrsHouse& house = *houseRecordset;
    // The stored total is the sum of the window areas stored with it, whichever way led here.
    UpdateTotalWindowArea();
    const std::string houseIdText = std::to_string(static_cast<long>(house.ID));
    const bool locked = Control<QCheckBox>(IDC_WINDOW_LOCK)->isChecked();
    // Every column as the form shows it; a value the user did not touch goes back as the form
    // read it, a text that is no number included.
    const CShownRecord& shown = ShownValues();
    ColumnValues columns = {
        {"Name", shown.Kept("Name", house.Name)},
        {"LocationID", shown.Kept("LocationID", house.LocationID)},
        {"HouseTypeID", shown.Kept("HouseTypeID", house.HouseTypeID)},
        {"EnvelopePackage", shown.Kept("EnvelopePackage", house.EnvelopePackage)},
        {"FoundationType", shown.Kept("FoundationType", house.FoundationType)},
        {"HVACSystemType", shown.Kept("HVACSystemType", house.HVACSystemType)}};
    const auto number = [&columns, &shown](const char* column, float value, float stored,
                                           int decimals) {
        columns.emplace_back(column, shown.KeptUnlessEdited(column, !SameSingle(value, stored),
                                                            FixedStored(value, decimals)));
    };
    number("TotalFloorArea", house.TotalFloorArea, shownFloorArea, 5);
    number("TotalWindowArea", house.TotalWindowArea, storedHouse.totalWindowArea, 5);
    columns.emplace_back("ElecCostID", shown.Kept("ElecCostID", house.ElecCostID));
    number("ElectCost", house.ElectCost, storedHouse.electCost, 6);
    columns.emplace_back("GasCostID", shown.Kept("GasCostID", house.GasCostID));
    number("GasCost", house.GasCost, storedHouse.gasCost, 6);
    columns.emplace_back("Description", shown.Kept("Description", house.Description));
    columns.emplace_back("Template", shown.Kept("Template", house.Template));
    columns.emplace_back("WindowLock", shown.Kept("WindowLock", locked));
    columns.emplace_back("Status", shown.Kept("Status", house.Status));
    const SaveOutcome outcome = WriteShownRecord([&] {
        PrepareUpdate(viewDb, "DOMVIK_House", columns, "ID", CDbValue(house.ID)).Run();
        WriteWindowAndResultRows(houseIdText);
    });
    if (outcome == SaveOutcome::Gone)
        return false;
    if (outcome == SaveOutcome::Kept)
        return true;
    // The house is stored, or the user dropped the edit for the stored house, which shows: the
    // form has nothing left to save whatever its reading back meets.
    recordModified = false;
    valueEdited = false;
    northAreaEdited = false;
    if (outcome == SaveOutcome::Written)
        ShowSavedRecord();
    return true;
}

std::string CInputView::ReadHouseAgain() {
    const int32_t id = houseRecordset->ID;
    CDbStatement exists = viewDb.Prepare("SELECT 1 FROM DOMVIK_House WHERE ID = ?1");
    exists.Bind(1, CDbValue(id));
    const bool stored = exists.Step();
    exists.Reset();
    FillHouseIdList();
    QueryTable();
    if (!stored || !houseRecordset->FindID(id)) {
        // The form keeps the house it shows, by its number: no other house takes its place, and
        // a save of it is refused.
        auto* list = Control<QComboBox>(IDC_HOUSE_ID_LIST);
        list->setCurrentIndex(list->findText(QString::fromStdString(std::to_string(id) + " - "),
                                             Qt::MatchStartsWith));
        return "House " + std::to_string(id) + goneText +
               ". The form keeps what it shows; a save of it is refused.";
    }
    ShowCurrentRecord();
    return {};
}

void CInputView::RefreshView() {
    if (const std::string told = ReadHouseAgain(); !told.empty())
        CPrompt::AppMessageBox(told);
    else
        TellChange();
}

void CInputView::WriteWindowAndResultRows(const std::string& houseIdText) {
    const int32_t houseId = houseRecordset->ID;
    const CShownRecord& shown = ShownValues();
    viewDb.Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = " + houseIdText);
    CDbStatement insertWindow = viewDb.Prepare(
        "INSERT INTO DOMVIK_WindowList (HouseID, iWindow, WindowID, Orientation, Area, Ufactor, "
        "SHGC, Infiltration, SolarGainControl) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (size_t i = 0; i < windowRows.size(); ++i) {
        const std::string row = std::string(orientationNames[i]) + " ";
        // A row without a window ID ("User defined", or nothing selected) is a user-defined
        // window, as is every negative ID the row was shown with.
        const int32_t windowId = RowWindowID(i).value_or(-1);
        const CDbValue& shownId = shown.Value(row + "WindowID");
        const bool idKept = windowId == -1 ? shown.Has(row + "WindowID") && shownId.AsInteger() < 0
                                           : windowId == shownId.AsInteger();
        const WindowRowValues values = RowValues(i);
        const WindowRowKept stored = StoredRowNumbers(i);
        const std::array<std::tuple<const char*, float, std::optional<float>>, 4> numbers = {
            {{"Area", values.area, stored.area},
             {"Ufactor", values.uFactor, stored.uFactor},
             {"SHGC", values.shgc, stored.shgc},
             {"Infiltration", values.airLeakage, stored.airLeakage}}};
        insertWindow.Bind(1, CDbValue(houseId));
        insertWindow.Bind(2, static_cast<int>(i));
        insertWindow.Bind(3, idKept ? shownId : CDbValue(windowId));
        insertWindow.Bind(4, CDbValue(std::string(orientationNames[i])));
        for (size_t k = 0; k < numbers.size(); ++k) {
            const auto& [column, value, was] = numbers[k];
            const bool edited = !was || !SameSingle(value, *was);
            insertWindow.Bind(static_cast<int>(5 + k),
                              shown.KeptUnlessEdited(row + column, edited, FixedStored(value, 6)));
        }
        insertWindow.Bind(
            9, shown.Kept(row + "SolarGainControl", SolarGainControlID(static_cast<int>(i))));
        insertWindow.Run();
    }

    viewDb.Execute(std::string("delete from DOMVIK_Results where ") + "HouseID = " + houseIdText);
    const size_t rows = resultsPageMode == 1 ? 24 : 4;
    // The value is bound as the batch binds it, so that one result is stored as one number.
    CDbStatement insert =
        viewDb.Prepare("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                       "Results_Units, Results) VALUES (?1, ?2, ?3, ?4, ?5)");
    for (size_t i = 0; i < rows; ++i) {
        const std::string units = calcResults ? calcResults->resultUnits[i] : std::string();
        const float value = calcResults ? SingleLeadingNumber(calcResults->resultValue[i]) : 0.0f;
        insert.Bind(1, CDbValue(houseRecordset->ID));
        insert.Bind(2, static_cast<int>(i / 4 + 1));
        insert.Bind(3, static_cast<int>(i % 4 + 1));
        insert.Bind(4, CDbValue::TextOrNull(units));
        insert.Bind(5, StoredSingle(value));
        insert.Run();
    }
}

WindowRowTexts CInputView::RowTexts(size_t orientation) const {
    const WindowRowIds& row = windowRows.at(orientation);
    return {TextOfEdit(row.area), TextOfEdit(row.uFactor), TextOfEdit(row.shgc),
            TextOfEdit(row.airLeakage)};
}

WindowRowKept CInputView::KeptRowNumbers(size_t orientation) const {
    const WindowRowTexts texts = RowTexts(orientation);
    // The edits show rounded values: one untouched keeps the number as stored.
    const std::optional<WindowRowValues>& stored = storedWindows.at(orientation);
    WindowRowKept kept = stored ? stored->KeptWhereShown(texts, HouseFloorArea()) : WindowRowKept{};
    // A share shown of a stored floor area that the rule refuses (0, say) tells nothing of the
    // area: while the row shows it, the row keeps its stored area, whatever floor area follows.
    if (stored && theSettings.windowAreaAsPercent &&
        !HouseNumberRules::FloorArea().Refusal(shownFloorArea).empty() &&
        texts.area == stored->DisplayTexts(shownFloorArea).area)
        kept.area = stored->area;
    if (const std::optional<PickedWindow>& picked = pickedWindows.at(orientation)) {
        if (texts.uFactor == picked->uFactorText)
            kept.uFactor = picked->uFactor;
        if (texts.shgc == picked->shgcText)
            kept.shgc = picked->shgc;
    }
    // A locked row shows North's values: where it still does, it holds North's numbers.
    const bool locked =
        orientation >= 1 && orientation <= 3 && Control<QCheckBox>(IDC_WINDOW_LOCK)->isChecked();
    if (locked) {
        const WindowRowTexts north = RowTexts(0);
        const WindowRowKept northKept = KeptRowNumbers(0);
        if (texts.uFactor == north.uFactor)
            kept.uFactor = northKept.uFactor;
        if (texts.shgc == north.shgc)
            kept.shgc = northKept.shgc;
        if (texts.airLeakage == north.airLeakage)
            kept.airLeakage = northKept.airLeakage;
    }
    return kept;
}

WindowRowKept CInputView::StoredRowNumbers(size_t orientation) const {
    const std::optional<WindowRowValues>& stored = storedWindows.at(orientation);
    if (!stored)
        return {};
    return {stored->area, stored->uFactor, stored->shgc, stored->airLeakage};
}

WindowRowValues CInputView::RowValues(size_t orientation) const {
    const WindowRowTexts texts = RowTexts(orientation);
    const WindowRowValues typed = {
        SingleLeadingNumber(ConvertWindowAreaText(texts.area, true)),
        SingleLeadingNumber(ConvertIPTextToSI(texts.uFactor, UFACTOR_QUANTITY)),
        SingleLeadingNumber(texts.shgc),
        SingleLeadingNumber(ConvertIPTextToSI(texts.airLeakage, AIR_LEAKAGE_QUANTITY))};
    return KeptRowNumbers(orientation).Or(typed);
}

std::string CInputView::RunAreaText(size_t orientation) const {
    // A typed area in area mode is taken as typed; a kept one, and every share of the floor
    // area, as the number a save stores.
    if (theSettings.windowAreaAsPercent || KeptRowNumbers(orientation).area)
        return FormatFixed(ToDisplayUnits(RowValues(orientation).area, AREA_QUANTITY, -1), 5);
    return TextOfEdit(windowRows.at(orientation).area);
}
