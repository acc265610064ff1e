/*
 * Loads a location into a form, lets it be edited and writes it back. OnInitialUpdate fills the
 * combos, positions the recordset by idText and shows the record; the text fields and the check
 * box pass through the data exchange, while the combos are read and set directly by item ID. The
 * change handlers set recordModified, which a completed save clears. SaveRecord checks the record,
 * its protection and the fields in that order before it updates the row, and only afterwards warns
 * of a missing weather file.
 */
#include "libraries/locations_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/path_helpers.h"
#include "database/rs_foundation.h"
#include "database/rs_package.h"
#include "engine/calc_results.h"
#include "libraries/id_name_list.h"
#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "resources/view_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// The climate zone combo offers 1 to this number.
constexpr int climateZoneCount = 8;

// Shows the name and attaches the ID as item data, which SelectById and ItemId rely on.
template <class Recordset> void AddIdNames(QComboBox& combo) {
    for (const auto& [id, name] : IdNameList<Recordset>())
        combo.addItem(QString::fromStdString(name), id);
}

// Selects the item that carries this ID; none for a null ID or one that no item carries.
void SelectById(QComboBox& combo, const CDbValue& id) {
    // findData returns -1 for an ID it does not find, which clears the selection just as a null
    // does. A package or zone left this way must be chosen before the location can be saved.
    combo.setCurrentIndex(id.IsNull() ? -1 : combo.findData(static_cast<int>(id.AsInteger())));
}

std::optional<std::int32_t> ItemId(const QComboBox& combo, int index) {
    // Qt reports both "nothing selected" and "text not found" as -1.
    if (index < 0)
        return std::nullopt;
    return combo.itemData(index).toInt();
}

// The ID of the selected item.
std::optional<std::int32_t> SelectedId(const QComboBox& combo) {
    return ItemId(combo, combo.currentIndex());
}

// The ID of the item whose name stands in the combo's edit field (letter case aside).
std::optional<std::int32_t> TypedId(const QComboBox& combo) {
    // The whole text has to match: "slab" finds "Slab" but not "Slab on grade".
    return ItemId(combo, combo.findText(combo.currentText(), Qt::MatchFixedString));
}

// A weather file lying in the DOE-2 folder is stored relative to it ("./weather/x.bin"), as the
// calculation resolves a stored path with a folder part; any other file with its full path.
std::string StoredWeatherPath(const std::filesystem::path& chosen) {
    const std::string relative = MakeRelativePath(theApp.GetDOE2Directory(), chosen.string());
    if (relative.starts_with("./"))
        return relative;
    // Normalizing works on the text of the path alone, so "." and ".." parts go without the file
    // being looked up.
    return std::filesystem::absolute(chosen).lexically_normal().string();
}

// The columns the form shows, with their labels.
const CShownRecord::Columns locationColumns = {{"CityName", "Name"},
                                               {"ClimateZone", "IECC / ASHRAE Climate Zone"},
                                               {"ExistingPackage", "Existing Package"},
                                               {"NewPackage", "New Package"},
                                               {"DefaultFoundation", "Default foundation"},
                                               {"WeatherFile", "Weather File Name"},
                                               {"Protected", "Protected Record"}};

// How messages name the record.
std::string LocationRecordName(std::int32_t id) {
    return "Location " + std::to_string(id);
}

} // namespace

CLocationsDetailView::CLocationsDetailView()
    : CBaseView(locationsDetailViewForm), climateZoneCombo(Control<QComboBox>(IDC_CLIMATE_ZONE)),
      existingPackageCombo(Control<QComboBox>(IDC_EXISTING_PACKAGE)),
      newPackageCombo(Control<QComboBox>(IDC_NEW_PACKAGE)),
      foundationCombo(Control<QComboBox>(IDC_DEFAULT_FOUNDATION)),
      protectedCheck(Control<QCheckBox>(IDC_PROTECTED_RECORD)),
      weatherFileEdit(Control<QLineEdit>(IDC_WEATHER_FILE)),
      cityNameEdit(Control<QLineEdit>(IDC_CITY_NAME)),
      browseButton(Control<QPushButton>(IDC_BROWSE_WEATHER_FILE)) {
    ConnectClicked(IDC_LIST_VIEW, [this] { OnButtonListView(); });
    ConnectClicked(IDC_BROWSE_WEATHER_FILE, [this] { OnButtonBrowse(); });
    ConnectEditChange(IDC_CITY_NAME, [this] { OnFieldChanged(); });
    ConnectEditChange(IDC_WEATHER_FILE, [this] { OnFieldChanged(); });
    ConnectClicked(IDC_PROTECTED_RECORD, [this] { OnFieldChanged(); });
    for (const int combo :
         {IDC_EXISTING_PACKAGE, IDC_DEFAULT_FOUNDATION, IDC_NEW_PACKAGE, IDC_CLIMATE_ZONE})
        ConnectSelChange(combo, [this] { OnFieldChanged(); });
    AddRecordCommands();
}

void CLocationsDetailView::OnInitialUpdate() {
    OpenViewDb();
    // The combos need their items before ShowCurrentRecord, which can only select an ID that an
    // item already carries.
    FillCombos();
    QueryTable();
    ShowCurrentRecord();
    // Cleared last, so that changes reported while the form is being filled do not count as the
    // user's edits.
    recordModified = false;
    theApp.mainFrame->SetLibraryTitle("Location Library");
}

void CLocationsDetailView::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_RECORD_ID, idText);
    dx.Text(IDC_CITY_NAME, cityName);
    dx.Text(IDC_WEATHER_FILE, weatherFile);
    dx.Check(IDC_PROTECTED_RECORD, protectedState);
}

void CLocationsDetailView::FillCombos() {
    // Emptied first, so that a second call does not list every choice twice.
    for (QComboBox* combo :
         {climateZoneCombo, existingPackageCombo, newPackageCombo, foundationCombo})
        combo->clear();
    AddIdNames<CrsPackage>(*newPackageCombo);
    AddIdNames<CrsPackage>(*existingPackageCombo);
    AddIdNames<CrsFoundation>(*foundationCombo);
    // The zone number is both label and item data, so the number shown is the one saved in
    // ClimateZone.
    for (int zone = 1; zone <= climateZoneCount; ++zone)
        climateZoneCombo->addItem(QString::number(zone), zone);
}

void CLocationsDetailView::QueryTable() {
    OpenViewRecordset(std::make_unique<CrsLocation>(), "[LOOKUP_Location]");
    CDbRecordset& rs = *viewRecordset;
    // The end tests come before the field is read. IDs are compared as text, because idText is
    // what the form and the list views pass around.
    while (!rs.IsBOF() && !rs.IsEOF() && rs.GetFieldValue("ID").AsText() != idText)
        rs.MoveNext();
    if (OnRecord())
        protectedState = Location().Protected ? 1 : 0;
}

CrsLocation& CLocationsDetailView::Location() const {
    // The cast is unchecked: it holds only once QueryTable has put a CrsLocation into
    // viewRecordset, so call this after QueryTable and with a current record.
    return static_cast<CrsLocation&>(*viewRecordset);
}

void CLocationsDetailView::ShowCurrentRecord() {
    if (OnRecord()) {
        const CrsLocation& location = Location();
        idText = std::to_string(location.ID);
        cityName = location.CityName;
        weatherFile = location.WeatherFile;
        // Read through GetFieldValue so that a null column reaches SelectById as a null and leaves
        // the combo without a selection.
        SelectById(*existingPackageCombo, location.GetFieldValue("ExistingPackage"));
        SelectById(*newPackageCombo, location.GetFieldValue("NewPackage"));
        SelectById(*foundationCombo, location.GetFieldValue("DefaultFoundation"));
        SelectById(*climateZoneCombo, location.GetFieldValue("ClimateZone"));
        protectedState = location.Protected ? 1 : 0;
        CShownRecord shown(LocationRecordName(location.ID));
        shown.AddRow(location, locationColumns);
        TakeShownRecord(std::move(shown));
    } else {
        TakeShownRecord(std::nullopt);
    }
    // Depends on protectedState, so it follows the loading of the record above.
    EnableEditing();
    UpdateData(false);
    UpdateNavigationState();
}

void CLocationsDetailView::EnableEditing() {
    // Without a record there is nothing to edit.
    const bool editable = OnRecord() && (IsDeveloper() || protectedState == 0);
    // Outside developer mode the flag itself stays locked even on an unprotected location, so a
    // user there cannot set or lift the protection.
    if (!IsDeveloper())
        protectedCheck->setEnabled(false);
    for (QComboBox* combo :
         {climateZoneCombo, existingPackageCombo, newPackageCombo, foundationCombo})
        combo->setEnabled(editable);
    // Read-only rather than disabled, so the text can still be selected and copied.
    cityNameEdit->setReadOnly(!editable);
    weatherFileEdit->setReadOnly(!editable);
    browseButton->setEnabled(editable);
}

bool CLocationsDetailView::RequiredFieldsFilled() {
    // Also refreshes cityName, weatherFile and protectedState, which SaveRecord writes afterwards.
    // For the foundation only an empty text counts as missing here, since it can be typed; an
    // unknown name is left to FoundationKnown, which has its own message.
    UpdateData(true);
    return !cityName.empty() && !weatherFile.empty() && SelectedId(*climateZoneCombo) &&
           SelectedId(*existingPackageCombo) && SelectedId(*newPackageCombo) &&
           !foundationCombo->currentText().isEmpty();
}

bool CLocationsDetailView::FoundationKnown() {
    // Goes by the text in the edit field and not by the selected item, as SaveRecord does when it
    // takes the ID to store.
    if (TypedId(*foundationCombo))
        return true;
    QStringList names;
    for (int i = 0; i < foundationCombo->count(); ++i)
        names << foundationCombo->itemText(i);
    CPrompt::AppMessageBox("Default foundation \"" + foundationCombo->currentText().toStdString() +
                           "\" is not a foundation: choose one of " +
                           names.join(", ").toStdString() + ".");
    foundationCombo->setFocus();
    return false;
}

void CLocationsDetailView::WarnOfMissingWeatherFile() const {
    // Asks the calculation's own lookup, so a path stored relative to the DOE-2 folder is judged
    // as a calculation would find it. A nonzero result is taken as missing, and the message names
    // the path the lookup holds.
    CCalcResults lookup(0);
    if (lookup.SetWeatherFile(weatherFile) != 0)
        CPrompt::AppMessageBox("The weather file " + lookup.GetWeatherFile() +
                               " does not exist: a calculation for this location fails until it "
                               "does.");
}

void CLocationsDetailView::SaveRecord() {
    // Nothing is written without a record, nor to a protected one outside developer mode.
    if (!OnRecord()) {
        // With no pending edit there is nothing to lose, so the call ends without a message.
        if (recordModified)
            RefuseSaveWithoutRecord();
        return;
    }
    // The flag in the recordset decides here, not the check box. The pending mark is dropped along
    // with the save.
    if (!IsDeveloper() && Location().Protected) {
        recordModified = false;
        return;
    }
    // This check and FoundationKnown must both pass before the columns are built, because the IDs
    // there are dereferenced without another test. A refusal leaves recordModified set, so the
    // edits still count as unsaved.
    if (!RequiredFieldsFilled()) {
        CPrompt::AppMessageBox("All fields must be filled in");
        return;
    }
    if (!FoundationKnown())
        return;
    const CShownRecord& shown = ShownValues();
    const ColumnValues columns = {
        {"CityName", shown.Kept("CityName", cityName)},
        {"WeatherFile", shown.Kept("WeatherFile", weatherFile)},
        {"NewPackage", shown.Kept("NewPackage", *SelectedId(*newPackageCombo))},
        {"ExistingPackage", shown.Kept("ExistingPackage", *SelectedId(*existingPackageCombo))},
        {"DefaultFoundation", shown.Kept("DefaultFoundation", *TypedId(*foundationCombo))},
        {"ClimateZone", shown.Kept("ClimateZone", *SelectedId(*climateZoneCombo))},
        {"Protected", shown.Kept("Protected", protectedState != 0)}};
    // If the update does not go through, recordModified stays set and the form keeps the user's
    // entries.
    if (!UpdateShownRow("LOOKUP_Location", columns, CDbValue(Location().ID)))
        return;
    recordModified = false;
    ShowSavedRecord();
    // Comes after the write, so a missing weather file is reported but does not stop the location
    // from being saved.
    WarnOfMissingWeatherFile();
}

void CLocationsDetailView::OnButtonListView() {
    // A false result keeps the user on this form.
    if (!LeaveForList())
        return;
    theApp.mainFrame->ShowLocationLibrary(idText);
}

void CLocationsDetailView::OnButtonBrowse() {
    // Takes in what has been typed so far; otherwise the UpdateData(false) at the end would
    // overwrite unsaved text with the older members.
    UpdateData(true);
    std::filesystem::path folder = ToNativePath(theApp.GetDOE2Directory()) / "weather";
    std::error_code error;
    // The error_code form does not throw on an unreadable path; the dialog then starts in the
    // DOE-2 folder itself.
    if (!std::filesystem::is_directory(folder, error))
        folder = folder.parent_path();
    const auto chosen =
        CPrompt::OpenFile({.caption = "",
                           .initialPath = folder,
                           .defaultExtension = "bin",
                           .filters = CPrompt::ParseFilter("Weather files (*.bin)|*.bin||")});
    // Cancelling leaves the path and recordModified as they were.
    if (!chosen)
        return;
    weatherFile = StoredWeatherPath(*chosen);
    // Set here directly, so that the chosen file counts as an edit without relying on the change
    // handler of the weather file field.
    recordModified = true;
    UpdateData(false);
}

std::optional<CShownRecord> CLocationsDetailView::ReadShownRecord() {
    if (!OnRecord())
        return std::nullopt;
    // Uses the same record name and columns as ShowCurrentRecord, so that this reading and the
    // shown one can be compared column by column.
    return ReadShownRow("LOOKUP_Location", CDbValue(Location().ID),
                        LocationRecordName(Location().ID), locationColumns);
}
