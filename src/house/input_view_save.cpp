// The house form's save: the house row, its five window rows and the results on show, written
// together on the form's connection, then the form shows the house as stored.

#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "engine/house_number_rules.h"
#include "platform/db_error_guard.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/wait_cursor.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <optional>

void CInputView::OnSaveRecord() {
    SaveRecord();
}

void CInputView::SaveRecord() {
    if (!recordModified || !OnRecord())
        return;
    // Every number is checked before the first statement; a refused one keeps the house modified.
    if (!FinishTyping() || !UpdateData(true))
        return;
    CWaitCursor wait;
    const std::string name = TextOfEdit(IDC_HOUSE_NAME);
    // A refused statement rolls the whole save back and says why; the form keeps the edit.
    CDbErrorGuard::Run(
        "Saving the house", [this, &name] { UpdateHouseRecord(name); }, CDbErrorGuard::EditKept);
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

void CInputView::UpdateHouseRecord(const std::string& /*nameText*/) {
    CrsHouse& house = *houseRecordset;
    // The stored total is the sum of the window areas stored with it, whichever way led here.
    UpdateTotalWindowArea();
    const std::string houseIdText = std::to_string(static_cast<long>(house.ID));
    // An untouched floor area goes back as the number the column held, an edited one with five
    // decimals.
    const std::string floorArea = house.TotalFloorArea == shownFloorArea
                                      ? ShortestSingleText(house.TotalFloorArea)
                                      : FormatFixed(house.TotalFloorArea, 5);
    const bool locked = Control<QCheckBox>(IDC_WINDOW_LOCK)->isChecked();
    {
        CDbTransaction transaction(viewDb);
        viewDb.Execute(
            std::string("update DOMVIK_House ") + "set Name = " + SqlText(house.Name, false) +
            ", " + "LocationID = " + SqlLong(house.LocationID, false) + ", " +
            "HouseTypeID = " + SqlLong(house.HouseTypeID, false) + ", " +
            "EnvelopePackage = " + SqlLong(house.EnvelopePackage, false) + ", " +
            "FoundationType = " + SqlLong(house.FoundationType, false) + ", " +
            "HVACSystemType = " + SqlLong(house.HVACSystemType, false) + ", " +
            "TotalFloorArea = " + floorArea +
            ", TotalWindowArea = " + FormatFixed(house.TotalWindowArea, 5) +
            ", ElecCostID = " + SqlLong(house.ElecCostID, false) + ", " + "ElectCost = " +
            SqlFloat(house.ElectCost, false) + ", GasCostID = " + SqlLong(house.GasCostID, false) +
            ", " + "GasCost = " + SqlFloat(house.GasCost, false) +
            ", Description =" + SqlText(house.Description, false) + ", " + "Template =" +
            SqlText(house.Template, false) + ", " + "WindowLock = " + SqlYesNo(locked, false) +
            ", Status = " + std::to_string(house.Status) + " where ID = " + houseIdText);
        viewDb.Execute(std::string("delete from DOMVIK_WindowList ") + " where " +
                       " HouseID = " + houseIdText);
        WriteWindowAndResultRows(houseIdText);
        transaction.Commit();
    }
    // The house is stored: the form shows it as a house just chosen, and has nothing left to
    // save whatever its reading back meets.
    recordModified = false;
    valueEdited = false;
    northAreaEdited = false;
    // The house the form stands on when it is shown: a later try, after a move, shows that one.
    ShowSavedRecord([this] {
        const int32_t id = houseRecordset->ID;
        FillHouseIdList();
        QueryTable();
        houseRecordset->FindID(id);
        ShowCurrentRecord();
    });
}

void CInputView::WriteWindowAndResultRows(const std::string& houseIdText) {
    for (size_t i = 0; i < windowRows.size(); ++i) {
        // A row without a window ID ("User defined", or nothing selected) is a user-defined
        // window.
        const std::optional<int32_t> windowId = RowWindowID(i);
        const WindowRowValues values = RowValues(i);
        const int32_t solarGain = SolarGainControlID(static_cast<int>(i));
        viewDb.Execute(std::string("insert into DOMVIK_WindowList ") +
                       " (HouseID, iWindow, WindowID, Orientation, Area, " +
                       " Ufactor, SHGC, Infiltration, SolarGainControl) " + " values " + " ( " +
                       houseIdText + ", " + std::to_string(i) + ", " +
                       SqlLong(windowId.value_or(-1), true) + SqlText(orientationNames[i], true) +
                       SqlFloat(values.area, true) + SqlFloat(values.uFactor, true) +
                       SqlFloat(values.shgc, true) + SqlFloat(values.airLeakage, true) +
                       SqlLong(solarGain, false) + " )");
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
