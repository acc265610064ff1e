// The house form's calculation commands: the house exactly as the form shows it, saved or not,
// run through the DOE-2 programs, with its results on the result pages. Nothing is written to the
// database here; the house is marked modified and a save stores the run.

#include "house/input_view.h"

#include "app/app_settings.h"
#include "app/calculation_guard.h"
#include "app/deck_number.h"
#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "database/rs_house.h"
#include "engine/house_calc_inputs.h"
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
#include <array>
#include <optional>

namespace {

const char* const multicalcQuestion =
    "This may take several seconds or minutes depending on your computer. The results from this "
    "calculation show the heating and cooling energy impact from windows by orientation ";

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

std::optional<int32_t> CInputView::WindowIDFromType(const std::string& typeText) {
    const size_t k = typeText.find_first_of("-:");
    if (k == std::string::npos)
        return std::nullopt;
    const std::optional<long> id = ParseWholeNumber(std::string_view(typeText).substr(0, k));
    if (!id)
        return std::nullopt;
    return static_cast<int32_t>(*id);
}

std::optional<int32_t> CInputView::RowWindowID(size_t orientation) const {
    const int typeList = windowRows.at(orientation).typeList;
    if (Control<QComboBox>(typeList)->currentIndex() < 0)
        return unlistedWindowIds.at(orientation);
    return WindowIDFromType(TextOfList(typeList));
}

void CInputView::OnCalculateResults() {
    CalculateHouse(0);
}

void CInputView::OnCalculateByOrientation() {
    CalculateHouse(1);
}

void CInputView::CalculateHouse(short mode) {
    if (!FinishTyping() || !UpdateData(true))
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

    // The house as stored, with what the form shows over it; the window rows are the form's.
    HouseCalcSource source = HouseCalcSource::Stored(*houseRecordset);
    source.runName = RunName();
    // An edit that still shows the stored number hands the engine that number.
    const std::string floorText = TextOfEdit(IDC_FLOOR_AREA);
    source.floorArea = floorText == floorAreaShown.Text(shownFloorArea)
                           ? DeckNumberText(shownFloorArea, AREA_QUANTITY)
                           : DisplayTextToIPText(floorText, AREA_QUANTITY);
    for (size_t o = 0; o < windowRows.size(); ++o) {
        lastAreaText[o] = RunAreaText(o);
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
        HouseCalcSource::Window& window = source.windows[o];
        window.windowId = RowWindowID(o);
        window.area = inputs.area;
        window.uFactor = inputs.uFactor;
        window.shgc = inputs.shgc;
        window.airLeakage = inputs.airLeakage;
        window.solarGainId = SolarGainControlID(static_cast<int>(o));
    }

    auto next = std::make_unique<CCalcResults>(mode);
    CHouseCalcInputs inputs(viewDb);
    const CHouseCalcInputs::Outcome outcome = inputs.Fill(source, *next);
    if (outcome != CHouseCalcInputs::Outcome::Filled) {
        ShowRunError(inputs.ErrorText());
        // A house the sizing pass cannot run keeps the results on show.
        if (outcome != CHouseCalcInputs::Outcome::NoSizingWindow)
            SetModified();
        return false;
    }
    // Kept until the run ends: a cancelled run leaves the earlier results in place.
    std::unique_ptr<CCalcResults> previous = std::move(calcResults);
    calcResults = std::move(next);
    CCalcResults& calc = *calcResults;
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
