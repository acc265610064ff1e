// The house form's lookup choices: picks that write IDs into the house record, the location's
// defaults, and the stored results of the house on show.

#include "house/input_view.h"

#include "app/number_format.h"
#include "app/showable_number.h"
#include "database/rs_foundation.h"
#include "database/rs_house.h"
#include "database/rs_house_type.h"
#include "database/rs_location.h"
#include "house/house_numbers.h"
#include "house/shown_edit_text.h"
#include "platform/prompt.h"
#include "platform/single_range.h"
#include "resources/input_view_template.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The ID of the row a lookup list's picked item stands for; the ID stays as it is without one.
void FindIdOfPick(int32_t& id, const QComboBox& list) {
    const QVariant data = list.currentData();
    if (data.isValid())
        id = data.toInt();
}

} // namespace

// The default depends on both the location and the house type, so the caller must already have
// written the new LocationID or HouseTypeID into the record. With ask false the package is
// replaced without a question.
void CInputView::OfferDefaultPackage(const std::string& label, bool ask) {
    CrsHouse& house = *houseRecordset;
    CrsLocation location;
    location.Open();
    location.FindID(house.LocationID);
    const int32_t defaultPackage = CrsHouseType::IsExistingConstruction(house.HouseTypeID)
                                       ? location.ExistingPackage
                                       : location.NewPackage;
    location.Close();
    if (defaultPackage != house.EnvelopePackage && ask) {
        std::string question = "Do you want to change the Envelope Package to the default";
        if (!label.empty())
            question += "for the new " + label;
        question += "?";
        if (CPrompt::AppMessageBox(question, MsgButtons::YesNo, MsgIcon::Warning) != IDYES)
            return;
    }
    // By the package's ID: two packages may share a name.
    auto* list = Control<QComboBox>(IDC_ENVELOPE_PACKAGE);
    // findData gives -1 when no item carries the ID, and passing that on would clear the
    // selection.
    const int index = list->findData(defaultPackage);
    if (index >= 0)
        list->setCurrentIndex(index);
    if (house.EnvelopePackage != defaultPackage) {
        house.EnvelopePackage = defaultPackage;
        SetModified();
    }
}

// With apply false this just refills the list and selects the house's own foundation. Answering No
// returns before the list is cleared, so its items and selection stay as they were.
void CInputView::OfferDefaultFoundation(bool apply, bool ask) {
    CrsHouse& house = *houseRecordset;
    CrsLocation location;
    location.Open();
    location.FindID(house.LocationID);
    const int32_t defaultFoundation = location.DefaultFoundation;
    location.Close();
    auto* list = Control<QComboBox>(IDC_FOUNDATION);
    if (apply && defaultFoundation != house.FoundationType && ask &&
        CPrompt::AppMessageBox(
            "Do you want to change the foundation type to the default for the new Location?",
            MsgButtons::YesNo, MsgIcon::Warning) != IDYES)
        return;
    list->clear();
    // Without a matching row the list shows no selection rather than another row's name.
    int selected = -1;
    // The fallback for a default that the table lacks. With IDs 1, 2, 5 in rows 0 to 2 and a house
    // on 2, a default of 5 ends with selected at 2; a default of 9 leaves selected at -1, and the
    // list shows row 1, the house's own.
    int housesRow = -1;
    CrsFoundation foundation;
    foundation.Open();
    for (int row = 0; !foundation.IsEOF(); foundation.MoveNext(), ++row) {
        // The default is written to the house when its row turns up, so an ID that the foundation
        // table lacks does not reach the record here.
        if (apply && foundation.ID == defaultFoundation) {
            selected = row;
            if (house.FoundationType != foundation.ID) {
                house.FoundationType = foundation.ID;
                SetModified();
            }
        }
        if (foundation.ID == house.FoundationType)
            housesRow = row;
        list->addItem(QString::fromStdString(foundation.Name), foundation.ID);
    }
    foundation.Close();
    // QComboBox selects the first item added to an empty list, so the index has to be set even
    // when it is -1.
    list->setCurrentIndex(selected >= 0 ? selected : housesRow);
}

void CInputView::OnButtonSetDefaults() {
    OfferDefaultPackage({}, false);
    OfferDefaultFoundation(true, false);
}

void CInputView::LoadStoredResults(const std::string& houseIdText) {
    calcResults = std::make_unique<CCalcResults>(1);
    bool current = false;
    const int rows = CrsHouse::LoadResults(houseIdText, calcResults.get(), &current);
    calcResults->resultsCurrent = current;
    // Four stored rows mean that just the whole-house page is shown; any other count, zero
    // included, brings in the window pages. WriteWindowAndResultRows goes by this mode in turn to
    // store 4 or 24 rows.
    resultsPageMode = rows == 4 ? 0 : 1;
    if (resultsPageMode == 1) {
        AddWindowPages();
        FillWindowPeakEnergyPage(calcResults.get());
        FillWindowEnergyCostPage(calcResults.get());
        FillWindowAnnualEnergyPage(calcResults.get());
    } else {
        RemoveWindowPages();
    }
    // Filled last because it brings its own page to the front, so a loaded house opens on the
    // whole-house results.
    FillWholeHousePage(calcResults.get());
}

// The pick goes into the record first, since both offers look up the defaults through LocationID.
// The form counts as modified even if the user declines both.
void CInputView::OnSelchangeLocation() {
    FindIdOfPick(houseRecordset->LocationID, *Control<QComboBox>(IDC_LOCATION));
    OfferDefaultPackage("Location", true);
    OfferDefaultFoundation(true, true);
    SetModified();
}

void CInputView::OnSelchangeHouseType() {
    FindIdOfPick(houseRecordset->HouseTypeID, *Control<QComboBox>(IDC_HOUSE_TYPE));
    OfferDefaultPackage("House Type", true);
    SetModified();
}

void CInputView::OnSelchangeEnvelopePackage() {
    FindIdOfPick(houseRecordset->EnvelopePackage, *Control<QComboBox>(IDC_ENVELOPE_PACKAGE));
    SetModified();
}

void CInputView::OnSelchangeFoundation() {
    FindIdOfPick(houseRecordset->FoundationType, *Control<QComboBox>(IDC_FOUNDATION));
    SetModified();
}

void CInputView::OnSelchangeHvacType() {
    FindIdOfPick(houseRecordset->HVACSystemType, *Control<QComboBox>(IDC_HVAC_TYPE));
    SetModified();
}

void CInputView::OnSelchangeElectricRate() {
    CrsHouse& house = *houseRecordset;
    PickRate(IDC_ELECTRIC_RATE_LIST, IDC_ELECTRIC_COST, electricRate, house.ElecCostID,
             house.ElectCost, electricShown);
}

void CInputView::OnSelchangeGasRate() {
    CrsHouse& house = *houseRecordset;
    PickRate(IDC_GAS_RATE_LIST, IDC_GAS_COST, gasRate, house.GasCostID, house.GasCost, gasShown);
}

// Entry 0 stands for the house's own cost and sets the ID to -1; a later entry takes the library's
// rate and ID. With nothing selected (-1) neither changes. Costs are worked out from the rates
// when the pages are filled, so a redisplay is enough, without a new calculation.
void CInputView::PickRate(int listId, int editId, float& rate, int32_t& costId, float& cost,
                          ShownRate& shown) {
    const int position = Control<QComboBox>(listId)->currentIndex();
    if (position == 0) {
        costId = -1;
        // In place of the mark of a library rate that is no number, the house's own cost.
        if (TextOfEdit(editId) == rateShown.Text(shown.shown) &&
            !SameSingle(shown.shown, shown.kept)) {
            shown.shown = shown.kept;
            ShowEditText(*Control<QLineEdit>(editId), rateShown.Text(shown.kept));
        }
    } else if (position > 0) {
        TakeLibraryRate(listId, editId, rate, cost, shown);
        FindIdOfPick(costId, *Control<QComboBox>(listId));
    }
    recordModified = true;
    RedisplayResults(calcResults.get());
}

// The first number in shown is the one in the edit, the second the cost the house holds. A library
// rate of 0.12 gives 0.12 for both; a rate that cannot be shown leaves a cost of 0.10 in place,
// and PickRate can bring that 0.10 back when entry 0 is picked.
void CInputView::TakeLibraryRate(int listId, int editId, float& rate, float& cost,
                                 ShownRate& shown) {
    rate = RateOfSelection(listId);
    if (ShowableNumber(rate, 0))
        cost = rate;
    // Before the text, whose change handler reads it.
    shown = {rate, cost};
    ShowEditText(*Control<QLineEdit>(editId), rateShown.Text(rate));
}
