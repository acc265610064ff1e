/*
 * Shows one row of DOMVIK_Package as a form and writes the edits back, with idText as the key.
 * QueryTable walks the recordset to that ID, ShowCurrentRecord fills the controls and remembers
 * the stored values, and SaveRecord updates that row or, for ID "0", inserts a new one. The name
 * and the protected flag pass through UpdateData, while the combos are filled and read directly.
 * Elements pairs each construction combo with its column, so filling, checking, enabling and
 * saving work through one list.
 */
#include "libraries/packages_detail_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/sql_literals.h"
#include "database/rs_package.h"
#include "platform/data_exchange.h"
#include "platform/db_recordset.h"
#include "platform/prompt.h"
#include "resources/view_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr const char* packageTable = "DOMVIK_Package";

// The number a construction name carries after its first character, read as atoi reads it.
long NameNumber(const std::string& name) {
    // An empty name is caught first because the pointer would otherwise pass the terminator. The
    // sign counts: "R-30" is read from "-30" and so sorts before "R-11", while "W19" gives 19.
    return name.empty() ? 0 : std::strtol(name.c_str() + 1, nullptr, 10);
}

// The package ID that idText holds; 0 for any other text.
long IdOf(const std::string& idText) {
    // InsertPackage starts at 1 in an empty table, which leaves 0 to stand for no package.
    return ParseWholeNumber(idText).value_or(0);
}

// An entry with an empty text counts as no choice, just like index -1.
bool Selected(const QComboBox& combo) {
    return combo.currentIndex() >= 0 && !combo.currentText().isEmpty();
}

std::string SelectedText(const QComboBox& combo) {
    return combo.currentText().toStdString();
}

// The columns the form shows, with their labels.
const CShownRecord::Columns packageColumns = {{"Name", "Name"},
                                              {"Ceil", "Ceiling"},
                                              {"Wall", "Wall"},
                                              {"Cslab", "Slab"},
                                              {"Bwall", "Basement Wall"},
                                              {"Bflr", "Basement Floor"},
                                              {"Flr", "Floor"},
                                              {"Window", "Window for sizing calc"},
                                              {"Protected", "Protected Record"}};

// How messages name the record.
std::string PackageRecordName(long id) {
    return "Package " + std::to_string(id);
}

} // namespace

int CompareNames(const std::string& a, const std::string& b) {
    const long x = NameNumber(a);
    const long y = NameNumber(b);
    // A result of 0 means equal numbers, not equal names: "W19 Stud" and "X19 Block" compare as 0.
    return x < y ? -1 : (x > y ? 1 : 0);
}

CPackagesDetailView::CPackagesDetailView()
    : CBaseView(packagesDetailViewForm), nameEdit(Control<QLineEdit>(IDC_PACKAGE_NAME)),
      protectedCheck(Control<QCheckBox>(IDC_PROTECTED_RECORD)),
      flrCombo(Control<QComboBox>(IDC_PACKAGE_FLR)),
      bflrCombo(Control<QComboBox>(IDC_PACKAGE_BFLR)),
      bwallCombo(Control<QComboBox>(IDC_PACKAGE_BWALL)),
      cslabCombo(Control<QComboBox>(IDC_PACKAGE_CSLAB)),
      wallCombo(Control<QComboBox>(IDC_PACKAGE_WALL)),
      ceilCombo(Control<QComboBox>(IDC_PACKAGE_CEIL)),
      baseWindowCombo(Control<QComboBox>(IDC_PACKAGE_WINDOW)) {
    ConnectClicked(IDC_LIST_VIEW, [this] { OnButtonListView(); });
    ConnectEditChange(IDC_PACKAGE_NAME, [this] { OnFieldChanged(); });
    for (const int combo :
         {IDC_PACKAGE_CEIL, IDC_PACKAGE_WALL, IDC_PACKAGE_CSLAB, IDC_PACKAGE_BWALL,
          IDC_PACKAGE_BFLR, IDC_PACKAGE_FLR, IDC_PACKAGE_WINDOW})
        ConnectSelChange(combo, [this] { OnFieldChanged(); });
    ConnectClicked(IDC_PROTECTED_RECORD, [this] { OnFieldChanged(); });
    // A move takes the new package's ID and name before it is shown.
    AddRecordCommands([this] { TakeIdAndName(); });
}

void CPackagesDetailView::TakeIdAndName() {
    // Without a record the form keeps the ID and name it has. The cast below relies on QueryTable
    // having opened a CrsPackage.
    if (!OnRecord())
        return;
    const auto& package = static_cast<const CrsPackage&>(*viewRecordset);
    idText = std::to_string(package.ID);
    nameText = package.Name;
}

void CPackagesDetailView::RefreshView() {
    // QueryTable searches by the old idText, then the stored name is taken over, and only then are
    // the controls filled. ShowCurrentRecord does not read the name from the record, so without
    // the middle step the form would show the old one.
    QueryTable();
    TakeIdAndName();
    ShowCurrentRecord();
}

void CPackagesDetailView::OnInitialUpdate() {
    OpenViewDb();
    QueryTable();
    ShowCurrentRecord();
    // Cleared after the controls are filled, so that changes reported through OnFieldChanged while
    // filling do not count as the user's edits.
    recordModified = false;
    theApp.mainFrame->SetLibraryTitle("Package Library");
}

void CPackagesDetailView::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_RECORD_ID, idText);
    dx.Text(IDC_PACKAGE_NAME, nameText);
    dx.Check(IDC_PROTECTED_RECORD, protectedState);
}

std::array<CPackagesDetailView::Element, 6> CPackagesDetailView::Elements() const {
    // InsertPackage appends the values in this order to a fixed column list, so reordering the
    // entries here alone would store names in the wrong columns. Each column name also serves as
    // the Type searched for in LOOKUP_Construction.
    return {{{"Ceil", ceilCombo},
             {"Wall", wallCombo},
             {"Cslab", cslabCombo},
             {"Bwall", bwallCombo},
             {"Bflr", bflrCombo},
             {"Flr", flrCombo}}};
}

void CPackagesDetailView::QueryTable() {
    OpenViewRecordset(std::make_unique<CrsPackage>(), "[DOMVIK_Package]");
    const long id = IdOf(idText);
    auto& package = static_cast<CrsPackage&>(*viewRecordset);
    // When no row has the ID, the walk ends past the last one; OnRecord is then false and the
    // package counts as unprotected.
    while (OnRecord() && package.ID != id)
        package.MoveNext();
    protectedState = OnRecord() && package.Protected ? 1 : 0;
}

void CPackagesDetailView::ShowCurrentRecord() {
    for (const auto& [column, combo] : Elements())
        FillConstructionCombo(column, *combo);
    FillBaseWindowCombo();
    // The flag is read afresh from the table. For an ID without a row, such as that of a new
    // package, the loop does not run and protectedState stays as it was.
    CDbRecordset flag(&viewDb);
    flag.Open("SELECT Protected FROM DOMVIK_Package WHERE ID = " + SqlLong(IdOf(idText), false));
    for (; !flag.IsEOF(); flag.MoveNext())
        protectedState = flag.GetFieldValue(0).AsBool() ? 1 : 0;
    // The stored values are remembered only if the recordset stands on the package the form names;
    // otherwise a save would measure the edits against another package.
    if (OnRecord() && static_cast<const CrsPackage&>(*viewRecordset).ID == IdOf(idText)) {
        CShownRecord shown(PackageRecordName(IdOf(idText)));
        shown.AddRow(*viewRecordset, packageColumns);
        TakeShownRecord(std::move(shown));
    } else {
        TakeShownRecord(std::nullopt);
    }
    // protectedState must be settled by now: UpdateData puts it into the check box and
    // EnableEditing decides by it.
    UpdateData(false);
    EnableEditing();
    UpdateNavigationState();
}

void CPackagesDetailView::FillConstructionCombo(const std::string& type, QComboBox& combo) {
    combo.clear();
    std::vector<std::string> names;
    {
        CDbRecordset rs(&viewDb);
        rs.Open("SELECT Name FROM LOOKUP_Construction WHERE Type = " + SqlText(type, false));
        for (; !rs.IsEOF(); rs.MoveNext())
            names.push_back(rs.GetFieldValue(0).AsText());
    }
    // Constructions with the same number keep the order the table gives them.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CompareNames(a, b) < 0;
    });
    for (const auto& name : names)
        combo.addItem(QString::fromStdString(name));

    // The join yields a row only if the package's construction still exists under this type.
    // Otherwise nothing is selected, and RequiredFieldsFilled refuses the save until the user
    // chooses one. The type goes into the SQL as a column name too, so it must be a column of
    // DOMVIK_Package.
    CDbRecordset current(&viewDb);
    current.Open(
        "SELECT LOOKUP_Construction.Name FROM DOMVIK_Package, LOOKUP_Construction "
        "WHERE DOMVIK_Package.ID = " +
        SqlLong(IdOf(idText), false) + " AND DOMVIK_Package." + type +
        " = LOOKUP_Construction.Name AND LOOKUP_Construction.Type = " + SqlText(type, false));
    // Matched whole and without regard to case, as the table compares names.
    combo.setCurrentIndex(
        current.IsEOF() ? -1
                        : combo.findText(QString::fromStdString(current.GetFieldValue(0).AsText()),
                                         Qt::MatchFixedString));
}

void CPackagesDetailView::FillBaseWindowCombo() {
    baseWindowCombo->clear();
    baseWindowCombo->addItem(QString(), 0); // no sizing window, as new-house packages have
    // Without a record, -1 stands for a window that is not expected to match, so no entry is
    // selected.
    const long window = OnRecord() ? static_cast<const CrsPackage&>(*viewRecordset).Window : -1;
    // Window 0 selects the empty entry at index 0. Another ID is selected when its row is added:
    // if it comes second, the combo then holds three entries and the index is 2. An ID that is not
    // in the table leaves the combo without a selection.
    int selected = window == 0 ? 0 : -1;
    CDbRecordset rs(&viewDb);
    rs.Open("SELECT ID, Name FROM LOOKUP_BaseWindow");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const long id = static_cast<long>(rs.GetFieldValue(0).AsInteger());
        baseWindowCombo->addItem(QString::fromStdString(rs.GetFieldValue(1).AsText()),
                                 QVariant::fromValue<qlonglong>(id));
        if (id == window)
            selected = baseWindowCombo->count() - 1;
    }
    baseWindowCombo->setCurrentIndex(selected);
}

long CPackagesDetailView::GetSelectedItemData() const {
    const int index = baseWindowCombo->currentIndex();
    // No selection and the empty entry both give 0, so callers cannot tell them apart.
    return index < 0 ? 0 : static_cast<long>(baseWindowCombo->itemData(index).toLongLong());
}

void CPackagesDetailView::EnableEditing() {
    // Developer mode opens every package, otherwise only an unprotected one is editable. The check
    // box stays disabled outside developer mode even then, so the flag itself cannot be changed
    // there.
    bool editable = IsDeveloper();
    if (!editable)
        protectedCheck->setEnabled(false);
    if (protectedState == 0)
        editable = true;
    nameEdit->setReadOnly(!editable);
    for (const auto& element : Elements())
        element.combo->setEnabled(editable);
    baseWindowCombo->setEnabled(editable);
}

bool CPackagesDetailView::RequiredFieldsFilled() {
    // Besides serving the check, this brings nameText and protectedState up to date; SaveRecord
    // relies on it and does not read the controls for them again.
    UpdateData(true);
    const auto elements = Elements();
    return !nameText.empty() &&
           std::all_of(elements.begin(), elements.end(),
                       [](const Element& element) { return Selected(*element.combo); });
}

void CPackagesDetailView::SaveRecord() {
    // A protected package is written only in developer mode; its form is read-only otherwise.
    if (!IsDeveloper() && IsProtected(packageTable, IdOf(idText))) {
        recordModified = false;
        return;
    }
    if (!RequiredFieldsFilled()) {
        CPrompt::AppMessageBox("All fields must be filled in");
        return;
    }
    // Compared as text, so only exactly "0" inserts; any other ID goes to the update.
    if (idText == "0") {
        InsertPackage();
    } else {
        const CShownRecord& shown = ShownValues();
        ColumnValues columns = {{"Name", shown.Kept("Name", nameText)}};
        for (const auto& [column, combo] : Elements())
            columns.emplace_back(column, shown.Kept(column, SelectedText(*combo)));
        columns.emplace_back(
            "Window", shown.Kept("Window", static_cast<std::int32_t>(GetSelectedItemData())));
        columns.emplace_back("Protected", shown.Kept("Protected", protectedState != 0));
        if (!UpdateShownRow(packageTable, columns, CDbValue(static_cast<long long>(IdOf(idText)))))
            return;
    }
    // Missing fields or a refused update return before this line, so those edits stay pending.
    recordModified = false;
    ShowSavedRecord();
}

void CPackagesDetailView::InsertPackage() {
    long newId = 1;
    {
        CDbRecordset rs(&viewDb);
        // The maximum over an empty table is null, which leaves newId at 1. With 41 as the largest
        // ID the new package gets 42; gaps below are not filled.
        rs.Open("SELECT max(ID) FROM DOMVIK_Package");
        if (!rs.IsEOF() && !rs.GetFieldValue(0).IsNull())
            newId = static_cast<long>(rs.GetFieldValue(0).AsInteger()) + 1;
    }
    std::string sql = "INSERT INTO DOMVIK_Package (ID, Name, Ceil, Wall, Cslab, Bwall, Bflr, Flr, "
                      "[Window], Protected) VALUES (" +
                      SqlLong(static_cast<std::int32_t>(newId), true) + SqlText(nameText, true);
    // These six values must follow the name in the order of the column list above. Each brings its
    // own comma, and only the closing Protected value goes without.
    for (const auto& element : Elements())
        sql += SqlText(SelectedText(*element.combo), true);
    viewDb.Execute(sql + SqlLong(static_cast<std::int32_t>(GetSelectedItemData()), true) +
                   SqlYesNo(protectedState != 0, false) + ")");
    // From now on the form shows that package, so a later save updates it.
    idText = std::to_string(newId);
}

void CPackagesDetailView::OnButtonListView() {
    if (!LeaveForList())
        return;
    // idText follows record moves and inserts, so the list is given the package shown last, not
    // the one the form was opened with.
    theApp.mainFrame->ShowPackageLibrary(idText);
}

std::optional<CShownRecord> CPackagesDetailView::ReadShownRecord() {
    const long id = IdOf(idText);
    // Uses the same columns and record name as ShowCurrentRecord, so that the two readings can be
    // compared.
    return ReadShownRow(packageTable, CDbValue(static_cast<long long>(id)), PackageRecordName(id),
                        packageColumns);
}
