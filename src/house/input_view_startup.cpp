// The house form's start-up: the database, the lookup lists, the house list and the start house.

#include "house/input_view.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/res_string.h"
#include "app/showable_number.h"
#include "database/rs_electric_rates.h"
#include "database/rs_gas_rates.h"
#include "database/rs_house.h"
#include "database/rs_house_type.h"
#include "database/rs_hvac_system_type.h"
#include "database/rs_location.h"
#include "database/rs_package.h"
#include "database/rs_window.h"
#include "platform/db_exception.h"
#include "platform/db_recordset.h"
#include "platform/db_statement.h"
#include "platform/process_exit.h"
#include "platform/prompt.h"
#include "resources/input_view_template.h"

#include <QComboBox>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <variant>

namespace {

constexpr unsigned IDS_USER_DEFINED = 150;

// Empties a list and adds one item per row of a table recordset, in table order, each with its
// row's ID as its data.
template <class Recordset, class Text> void FillFromTable(QComboBox& list, Text itemText) {
    Recordset rs;
    rs.Open();
    list.clear();
    for (; !rs.IsEOF(); rs.MoveNext())
        list.addItem(QString::fromStdString(itemText(rs)), rs.ID);
    rs.Close();
}

} // namespace

void CInputView::OnInitialUpdate() {
    UpdateData(false);
    InitForm();
    recordModified = false;
    theApp.mainFrame->SetLibraryTitle("House Library");
    update();
    Control(windowRows[0].area)->setFocus();
}

void CInputView::InitForm() {
    // What was shown of the file before is nothing to compare another file's records with, and
    // what was named of it is to be named again of the file now shown.
    shownRecord.reset();
    namedHouseId = -1;
    viewDb.Close();
    if (!CheckDatabaseFile()) {
        CPrompt::AppMessageBox("Domvik Database not selected");
        EndProcess(1);
    }
    const std::string& currentDb = theApp.mainFrame->currentDb;
    try {
        viewDb.Open(currentDb);
    } catch (const std::exception& error) {
        // A file that another program holds is not a missing one: the caller waits on or says
        // why the form could not be shown.
        if (IsBusyError(error))
            throw;
        CPrompt::AppMessageBox(std::string(LoadResString(147)) + " " + currentDb);
        EndProcess(1);
    }
    theApp.defaultDbPath = currentDb;
    CloseRecordset();
    houseRecordset = nullptr;
    QueryTable();
    // What the form held belongs to the database it showed before: it is neither asked about
    // nor written into this one.
    recordModified = false;
    valueEdited = false;
    northAreaEdited = false;
    FillHouseIdList();
    FillLookupCombos();
    for (int o : {0, 2, 1, 3, 4})
        FillSolarGainList(windowRows[static_cast<size_t>(o)].solarGain);
    if (!resultsSheet)
        CreateResultsSheet();
    FillWindowTypeCombos();
    if (startHouseId.empty()) {
        if (OnRecord())
            houseRecordset->MoveFirst();
        ShowCurrentRecord();
    } else {
        ShowStartHouse();
    }
    UpdateTotalWindowArea();
}

bool CInputView::CheckDatabaseFile() {
    if (!theApp.mainFrame)
        return false;
    std::string& currentDb = theApp.mainFrame->currentDb;
    std::error_code error;
    if (std::filesystem::is_regular_file(currentDb, error))
        return true;
    // Without a path (none set, or one the start-up check refused) the question names none.
    const std::string question = std::string(LoadResString(148)) + " " +
                                 (currentDb.empty() ? "" : currentDb + " ") + LoadResString(149);
    if (CPrompt::AppMessageBox(question, MsgButtons::OKCancel) != IDOK)
        return false;
    const std::optional<std::filesystem::path> chosen = CPrompt::OpenFile(
        {.caption = "",
         .initialPath = currentDb,
         .defaultExtension = "db",
         .filters = {{"Domvik Database (*.db)", "*.db"}, {"All Files (*.*)", "*"}}});
    if (!chosen)
        return false;
    currentDb = chosen->string();
    return true;
}

void CInputView::ShowStartHouse() {
    int failed = 0;
    const double id = ParseNumber(startHouseId, &failed);
    houseRecordset->FindID(static_cast<int32_t>(id));
    ShowCurrentRecord();
}

void CInputView::FillLookupCombos() {
    FillFromTable<CrsLocation>(*Control<QComboBox>(IDC_LOCATION),
                               [](const CrsLocation& rs) { return rs.CityName; });
    FillFromTable<CrsPackage>(*Control<QComboBox>(IDC_ENVELOPE_PACKAGE),
                              [](const CrsPackage& rs) { return rs.Name; });
    FillFromTable<CrsHouseType>(*Control<QComboBox>(IDC_HOUSE_TYPE),
                                [](const CrsHouseType& rs) { return rs.Description; });
    FillFromTable<CrsHVACSystemType>(*Control<QComboBox>(IDC_HVAC_TYPE),
                                     [](const CrsHVACSystemType& rs) { return rs.Description; });
    FillFromTable<CrsElectricRates>(*Control<QComboBox>(IDC_ELECTRIC_RATE_LIST),
                                    [](const CrsElectricRates& rs) { return rs.Name; });
    Control<QComboBox>(IDC_ELECTRIC_RATE_LIST)->insertItem(0, "User defined");
    FillFromTable<CrsGasRates>(*Control<QComboBox>(IDC_GAS_RATE_LIST),
                               [](const CrsGasRates& rs) { return rs.Name; });
    Control<QComboBox>(IDC_GAS_RATE_LIST)->insertItem(0, "User defined");
}

void CInputView::FillSolarGainList(int controlId) {
    auto* list = Control<QComboBox>(controlId);
    list->clear();
    CDbRecordset rs(&viewDb);
    rs.Open("select ID, Description from LOOKUP_SolarGainControl");
    // An entry keeps its row's ID: the list's order is the database's, not the IDs'.
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const CDbValue value = rs.GetFieldValue("Description");
        const QVariant id(static_cast<int>(rs.GetFieldValue("ID").AsInteger()));
        if (const auto* real = std::get_if<double>(&value.Get()))
            list->addItem(QString::fromStdString(FormatShown(*real, 3)), id);
        else if (const auto* text = std::get_if<std::string>(&value.Get()))
            list->addItem(QString::fromStdString(*text), id);
    }
    rs.Close();
}

int32_t CInputView::SolarGainControlID(int orientation) const {
    const auto* list =
        Control<QComboBox>(windowRows.at(static_cast<size_t>(orientation)).solarGain);
    const std::optional<int32_t>& unlisted =
        unlistedSolarGainIds.at(static_cast<size_t>(orientation));
    if (list->currentIndex() < 0 && unlisted)
        return *unlisted;
    if (list->count() == 0)
        return 0;
    return list->itemData(std::max(list->currentIndex(), 0)).toInt();
}

float CInputView::RateOfSelection(int controlId) {
    // By the ID of the picked row: rate names need not be unique, and a copied rate keeps its
    // original's name.
    const QVariant id = Control<QComboBox>(controlId)->currentData();
    if (!id.isValid())
        return 0;
    const char* table =
        controlId == IDC_ELECTRIC_RATE_LIST ? "LOOKUP_ElectricRates" : "LOOKUP_GasRates";
    CDbStatement query =
        viewDb.Prepare(std::string("SELECT Rate FROM ") + table + " WHERE ID = ?1");
    query.Bind(1, CDbValue(static_cast<int32_t>(id.toInt())));
    CDbStatement::ResetOnExit reset(query);
    if (!query.Step())
        return 0;
    // A rate no screen can show is no number, not 0 or the largest float.
    const std::optional<double> rate = ShowableNumber(query.Column(0), 0);
    return rate ? static_cast<float>(*rate) : std::numeric_limits<float>::quiet_NaN();
}

void CInputView::FillWindowTypeCombos() {
    CrsWindow rs;
    rs.Open();
    std::vector<QString> items = {QString::fromUtf8(LoadResString(IDS_USER_DEFINED))};
    // A negative ID marks a library row that stands for no window.
    for (; !rs.IsEOF(); rs.MoveNext())
        if (rs.ID >= 0)
            items.push_back(QString::fromStdString(std::to_string(rs.ID) + ": " + rs.Name));
    rs.Close();
    for (const WindowRowIds& row : windowRows) {
        auto* list = Control<QComboBox>(row.typeList);
        list->clear();
        for (const QString& item : items)
            list->addItem(item);
    }
}

void CInputView::FillHouseIdList() {
    auto* list = Control<QComboBox>(IDC_HOUSE_ID_LIST);
    QStringList items;
    CrsHouse rs;
    rs.Open();
    for (; !rs.IsBOF() && !rs.IsEOF(); rs.MoveNext())
        items << QString::fromStdString(std::to_string(rs.ID) + " - " + rs.Name);
    rs.Close();
    // A list read again with as many entries keeps its entries, its selection and, when it is
    // open, its highlight: the texts are changed in place. Only a list that grew or shrank is
    // built anew.
    if (list->count() == items.size()) {
        for (int i = 0; i < items.size(); ++i)
            if (list->itemText(i) != items[i])
                list->setItemText(i, items[i]);
        return;
    }
    list->clear();
    list->addItems(items);
}
