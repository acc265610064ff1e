// The house form's calculation commands: the house exactly as the form shows it, saved or not,
// run through the DOE-2 programs, with its results on the result pages. Nothing is written to the
// database here; the house is marked modified and a save stores the run.

#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/calculation_guard.h"
#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "engine/calc_input_lookup.h"
#include "engine/deck_number.h"
#include "engine/message_log.h"
#include "engine/result_text.h"
#include "engine/sim_errors_dlg.h"
#include "engine/simulation_progress_dlg.h"
#include "house/house_numbers.h"
#include "platform/data_exchange.h"
#include "platform/db_connection.h"
#include "platform/prompt.h"
#include "resources/input_view_template.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace {

const char* const multicalcQuestion =
    "This may take several seconds or minutes depending on your computer. The results from this "
    "calculation show the heating and cooling energy impact from windows by orientation ";

const char* const existingConstructionError =
    "You have chosen to run the house as an \u201Cexisting\u201D construction, but the package "
    "being used does not have a definition for \u201CWindow for Sizing Calc\".";

// Existing-construction house types are sized by a pass with the package's sizing window.
bool IsExistingConstruction(int houseTypePosition) {
    return houseTypePosition == 2 || houseTypePosition == 3 || houseTypePosition == 6 ||
           houseTypePosition == 7;
}

// The lists a calculation reads, with the name a refusal gives each.
struct RequiredList {
    int id;
    const char* name;
};
constexpr std::array<RequiredList, 5> requiredLists = {{
    {IDC_LOCATION, "location"},
    {IDC_HOUSE_TYPE, "house type"},
    {IDC_HVAC_TYPE, "HVAC system"},
    {IDC_ENVELOPE_PACKAGE, "envelope package"},
    {IDC_FOUNDATION, "foundation"},
}};

} // namespace

std::string CInputView::WindowIDFromType(const std::string& typeText) {
    const size_t k = typeText.find_first_of("-:");
    if (k == std::string::npos)
        return "-1";
    std::string id = typeText.substr(0, k);
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
        id.pop_back();
    return id;
}

void CInputView::OnCalculateResults() {
    CalculateHouse(0);
}

void CInputView::OnCalculateByOrientation() {
    CalculateHouse(1);
}

void CInputView::CalculateHouse(short mode) {
    if (!UpdateData(true))
        return;
    if (mode == 1 && theSettings.multicalcPrompt &&
        CPrompt::MessageBox({.text = multicalcQuestion,
                             .caption = "Information",
                             .buttons = MsgButtons::OKCancel,
                             .icon = MsgIcon::Information}) != IDOK)
        return;
    const bool wasModified = recordModified;
    resultsPageMode = mode;
    const bool calculated = RunHouseCalculation(mode);
    recordModified = wasModified || calculated;
    setFocus();
}

bool CInputView::CheckFormInputs() {
    BeginMessageLog();
    float area[5], uFactor[5], shgc[5];
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const WindowRowValues values = RowValues(o);
        area[o] = values.area;
        uFactor[o] = values.uFactor;
        shgc[o] = values.shgc;
    }
    const auto floorArea = static_cast<float>(
        FromDisplayUnits(SingleLeadingNumber(TextOfEdit(IDC_FLOOR_AREA)), AREA_QUANTITY));
    const bool failed = CrsHouse::CheckInputs(houseRecordset->ID, floorArea, area, uFactor, shgc);
    ShowMessageLog("");
    return failed;
}

std::string CInputView::RunName() {
    // The stored name: the Name edit writes into the recordset as the user types.
    CDbStatement query = viewDb.Prepare("SELECT Name FROM DOMVIK_House WHERE ID = " +
                                        std::to_string(static_cast<long>(houseRecordset->ID)));
    CDbStatement::ResetOnExit reset(query);
    const std::string name = query.Step() ? query.Column(0).AsText() : houseRecordset->Name;
    return std::to_string(static_cast<long>(houseRecordset->ID)) + " " + name;
}

void CInputView::ShowRunError(const std::string& text) {
    CSimErrorsDlg dlg(this);
    dlg.runName = RunName();
    dlg.errorText = text;
    dlg.DoModal();
}

bool CInputView::PackageLacksSizingWindow() {
    CDbStatement query =
        viewDb.Prepare("SELECT [Window] FROM DOMVIK_Package WHERE ID = " +
                       std::to_string(static_cast<long>(houseRecordset->EnvelopePackage)));
    CDbStatement::ResetOnExit reset(query);
    return query.Step() && query.Column(0).AsDouble() <= 0;
}

bool CInputView::RunHouseCalculation(short mode) {
    if (!OnRecord() || CheckFormInputs())
        return false;
    for (const RequiredList& list : requiredLists)
        if (Control<QComboBox>(list.id)->currentIndex() < 0) {
            ShowRunError(std::string("Error: No ") + list.name + " is selected");
            return false;
        }

    CSimulationProgressDlg progress(this);
    // The window is served while the programs run: only the progress window takes input then.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.Start(151, 0, 3);
    progress.StepIt();
    progress.PaintNow();

    const int houseType = Control<QComboBox>(IDC_HOUSE_TYPE)->currentIndex();
    if (IsExistingConstruction(houseType) && PackageLacksSizingWindow()) {
        ShowRunError(existingConstructionError);
        return false;
    }

    std::string location = TextOfList(IDC_LOCATION);
    std::replace(location.begin(), location.end(), ' ', '_');
    // Kept until the run ends: a cancelled run leaves the earlier results in place.
    std::unique_ptr<CCalcResults> previous = std::move(calcResults);
    calcResults = std::make_unique<CCalcResults>(mode);
    CCalcResults& calc = *calcResults;
    calc.runId = RunName();
    calc.location = location;
    calc.houseType = std::to_string(houseType);
    // An edit that still shows the stored number hands the engine that number.
    const std::string floorText = TextOfEdit(IDC_FLOOR_AREA);
    calc.floorArea = floorText == floorAreaShown.Text(shownFloorArea)
                         ? DeckNumberText(shownFloorArea, AREA_QUANTITY)
                         : DisplayTextToIPText(floorText, AREA_QUANTITY);
    calc.foundationType = FoundationIDFromName(TextOfList(IDC_FOUNDATION));
    calc.hvacType = std::to_string(Control<QComboBox>(IDC_HVAC_TYPE)->currentIndex());

    for (size_t o = 0; o < windowRows.size(); ++o) {
        lastAreaText[o] = RunAreaText(o);
        calc.windowType[o] = WindowIDFromType(TextOfList(windowRows[o].typeList));
    }
    if (HasReservedWindowType(calc.windowType)) {
        ShowRunError(reservedWindowTypeError);
        SetModified();
        return false;
    }
    for (size_t o = 0; o < windowRows.size(); ++o) {
        // A number the row still shows as the form set it goes in as that number; a typed one
        // as typed, except a share of the floor area, which goes in as the area a save stores.
        const WindowRowTexts shown = RowTexts(o);
        WindowRowKept kept = KeptRowNumbers(o);
        if (theSettings.windowAreaAsPercent)
            kept.area = RowValues(o).area;
        const WindowRowTexts inputs =
            kept.DeckTextsOr({DisplayTextToIPText(lastAreaText[o], AREA_QUANTITY),
                              DisplayTextToIPText(shown.uFactor, UFACTOR_QUANTITY), shown.shgc,
                              DisplayTextToIPText(shown.airLeakage, AIR_LEAKAGE_QUANTITY)});
        calc.windowArea[o] = inputs.area;
        calc.uFactor[o] = inputs.uFactor;
        calc.shgf[o] = inputs.shgc;
        calc.cfm[o] = inputs.airLeakage;
        // The calculation counts solar gain controls from 0 where the table's IDs count from 1.
        calc.shadingType[o] = std::to_string(SolarGainControlID(static_cast<int>(o)) - 1);
    }

    CCalcInputLookup lookup(viewDb);
    if (lookup.Fill(houseRecordset->LocationID, houseRecordset->EnvelopePackage, calc) !=
        CCalcInputLookup::Outcome::Filled) {
        ShowRunError(lookup.ErrorText());
        SetModified();
        return false;
    }
    // The deck writer has shown why; the pages must not keep results the object no longer has.
    if (calc.WriteInputFiles() == -1) {
        SetModified();
        return false;
    }
    progress.StepIt();
    progress.PaintNow();

    int templateStatus = -1;
    const CCalculationGuard guard([&progress] { progress.cancelRequested = true; });
    calc.cancelRequested = [&progress] { return progress.IsCancelRequested(); };
    const bool ok = calc.RunSimulation(&templateStatus) == 1;
    if (calc.cancelled) {
        calcResults = std::move(previous);
        return false;
    }
    houseRecordset->Status = templateStatus;
    houseRecordset->Template = CCalcResults::TemplatePath();

    if (mode == 1) {
        AddWindowPages();
        if (ok) {
            FillWindowPeakEnergyPage(&calc);
            FillWindowEnergyCostPage(&calc);
            FillWindowAnnualEnergyPage(&calc);
        }
    } else {
        RemoveWindowPages();
    }
    if (ok) {
        calc.SetResultsCurrent(true);
        FillWholeHousePage(&calc);
    } else {
        ShowRunError(calc.errorText);
        SetModified();
    }
    if (resultsSheet)
        resultsSheet->setCurrentWidget(&wholeHousePage);
    return ok;
}
