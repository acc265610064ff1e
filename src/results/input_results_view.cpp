#include "results/input_results_view.h"

#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "app/sql_literals.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "engine/result_text.h"
#include "platform/db_error_guard.h"
#include "platform/db_read_transaction.h"
#include "platform/prompt.h"
#include "resources/input_results_view_template.h"
#include "results/bar_chart.h"
#include "results/export_dlg.h"
#include "results/modify_list_dlg.h"
#include "results/prefetch_queue.h"
#include "results/results_export.h"
#include "results/results_grid_layout.h"
#include "results/stored_results_reader.h"
#include "views/list_grid.h"

#include <QComboBox>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

namespace {

constexpr int windowCellsPerOrientation = 13;

// The texts that every row of one fill shares.
struct FillTexts {
    std::string perUnitArea = std::string(" $/") + GetDisplayUnitLabel(AREA_QUANTITY);
    std::string notAvailable = NotAvailableText();
};

// The unit texts after a house's values, each with its blank before it. They follow from the
// units of the whole-house results and serve every orientation of the house.
struct HouseUnitTexts {
    HouseUnitTexts() = default;
    explicit HouseUnitTexts(const CCalcResults& calc)
        : cooling(std::string(" ").append(calc.GetHouseCoolingUnits())),
          heating(std::string(" ").append(calc.GetHouseHeatingUnits())),
          coolingPerArea(std::string(" ").append(calc.GetHouseCoolingPerAreaUnits())),
          heatingPerArea(std::string(" ").append(calc.GetHouseHeatingPerAreaUnits())),
          peakCooling(std::string(" ").append(calc.GetHousePeakCoolingUnits())),
          peakHeating(std::string(" ").append(calc.GetHousePeakHeatingUnits())),
          peakCoolingPerArea(std::string(" ").append(calc.GetPeakCoolingPerAreaUnits())),
          peakHeatingPerArea(std::string(" ").append(calc.GetPeakHeatingPerAreaUnits())) {}

    std::string cooling;
    std::string heating;
    std::string coolingPerArea;
    std::string heatingPerArea;
    std::string peakCooling;
    std::string peakHeating;
    std::string peakCoolingPerArea;
    std::string peakHeatingPerArea;
};

constexpr int firstHouseResultColumn = 3;
constexpr int houseResultColumnCount = 10;

// A house as the reading thread hands it over: its stored results, with its unit texts and the
// texts of its whole-house results made there too, so that the two threads share the work.
struct PreparedHouse {
    StoredHouseResults house;
    HouseUnitTexts units;
    std::array<std::string, houseResultColumnCount> houseResults; // from the first such column

    // Reads the next house; false after the last one.
    bool Read(CStoredResultsReader& reader, const FillTexts& texts) {
        if (!reader.Next(house))
            return false;
        units = HouseUnitTexts(*house.calc);
        const CCalcResults& calc = *house.calc;
        const double elec = house.elecRate;
        const double gas = house.gasRate;
        // A cell made of a slot that holds no value shows "N/A": the house has no such result,
        // which is not a result of 0.
        const auto set = [&](int col, std::initializer_list<int> slots, std::string text) {
            std::string& cell = houseResults[static_cast<size_t>(col - firstHouseResultColumn)];
            for (int slot : slots)
                if (calc.resultValue[static_cast<size_t>(slot)].empty()) {
                    cell = texts.notAvailable;
                    return;
                }
            cell = std::move(text);
        };
        const auto cooling = {COOLING_SLOT};
        const auto heating = {HEATING_SLOT};
        const auto both = {HEATING_SLOT, COOLING_SLOT};
        set(3, cooling, calc.GetHouseAnnualCooling() + units.cooling);
        set(4, heating, calc.GetHouseAnnualHeating() + units.heating);
        set(5, both, calc.GetHouseTotalEnergy() + units.heating);
        set(6, cooling, calc.GetHouseCoolingCost(elec));
        set(7, heating, calc.GetHouseHeatingCost(gas, elec));
        set(8, both, calc.GetHouseTotalCost(gas, elec));
        set(9, cooling, calc.GetHouseCoolingPerFloorArea(house.floorArea) + units.coolingPerArea);
        set(10, heating, calc.GetHouseHeatingPerFloorArea(house.floorArea) + units.heatingPerArea);
        set(11, {PEAK_COOLING_SLOT}, calc.GetHousePeakCooling() + units.peakCooling);
        set(12, {PEAK_HEATING_SLOT}, calc.GetHousePeakHeating() + units.peakHeating);
        return true;
    }
};

// Writes one house's row: the house, its whole-house results, the window cells of each
// orientation (empty for an orientation the house has no window row for) and its template.
class CResultsRowWriter {
public:
    CResultsRowWriter(CUGCtrl& grid, long row, const PreparedHouse& prepared,
                      const FillTexts& texts)
        : grid(grid), row(row), calc(*prepared.house.calc), elec(prepared.house.elecRate),
          gas(prepared.house.gasRate), texts(texts), units(prepared.units) {
        const StoredHouseResults& house = prepared.house;
        grid.SetCellNumberFromText(0, row, house.idText);
        Set(1, house.name);
        Set(2, house.city);
        for (int i = 0; i < houseResultColumnCount; ++i)
            Set(firstHouseResultColumn + i, prepared.houseResults[static_cast<size_t>(i)]);
        std::array<bool, orientationNames.size()> written{};
        for (const auto& window : house.windows) {
            const int k = OrientationIndex(window.orientation);
            // An unknown orientation has no cells; a repeated one keeps its first window row.
            if (k < 0 || written[k])
                continue;
            written[k] = true;
            WriteWindow(k, window.orientation, window.area);
        }
        for (int k = 0; k < static_cast<int>(written.size()); ++k)
            if (!written[k])
                ClearWindow(k);
        Set(resultsTemplateColumn, house.templatePath);
    }

private:
    static int OrientationIndex(const std::string& name) {
        for (size_t k = 0; k < orientationNames.size(); ++k)
            if (name == orientationNames[k])
                return static_cast<int>(k);
        return -1;
    }

    void Set(int col, const std::string& text) { grid.SetCellText(col, row, text.c_str()); }
    void SetWindow(int col, const std::string& text) {
        Set(col, CInputResultsView::CollapseNA(text, texts.notAvailable));
    }

    void WriteWindow(int k, const std::string& name, double area) {
        const int energy = AnnualEnergyColumn(k);
        SetWindow(energy, calc.GetWindowAnnualCoolingPerArea(name, area) + units.coolingPerArea);
        SetWindow(energy + 1,
                  calc.GetWindowAnnualHeatingPerArea(name, area) + units.heatingPerArea);
        SetWindow(energy + 2, calc.GetWindowAnnualCooling(name) + units.cooling);
        SetWindow(energy + 3, calc.GetWindowAnnualHeating(name) + units.heating);
        const int cost = EnergyCostColumn(k);
        SetWindow(cost, calc.GetWindowCoolingCostPerArea(name, area, elec) + texts.perUnitArea);
        SetWindow(cost + 1,
                  calc.GetWindowHeatingCostPerArea(name, area, elec, gas) + texts.perUnitArea);
        SetWindow(cost + 2, calc.GetWindowCoolingCost(name, elec));
        SetWindow(cost + 3, calc.GetWindowHeatingCost(name, elec, gas));
        SetWindow(cost + 4, calc.GetWindowTotalCost(name, elec, gas));
        const int peak = PeakColumn(k);
        SetWindow(peak, calc.GetWindowPeakCoolingPerArea(name, area) + units.peakCoolingPerArea);
        SetWindow(peak + 1,
                  calc.GetWindowPeakHeatingPerArea(name, area) + units.peakHeatingPerArea);
        SetWindow(peak + 2, calc.GetWindowPeakCooling(name) + units.peakCooling);
        SetWindow(peak + 3, calc.GetWindowPeakHeating(name) + units.peakHeating);
    }

    // The row may hold another house's cells from an earlier fill.
    void ClearWindow(int k) {
        const int firsts[] = {AnnualEnergyColumn(k), EnergyCostColumn(k), PeakColumn(k)};
        const int counts[] = {4, 5, 4};
        static_assert(4 + 5 + 4 == windowCellsPerOrientation);
        for (int group = 0; group < 3; ++group)
            for (int i = 0; i < counts[group]; ++i)
                Set(firsts[group] + i, {});
    }

    CUGCtrl& grid;
    const long row;
    const CCalcResults& calc;
    const double elec;
    const double gas;
    const FillTexts& texts;
    const HouseUnitTexts& units;
};

} // namespace

CInputResultsView::CInputResultsView() : CBaseView(inputResultsViewForm) {
    ConnectSelChange(IDC_RESULTS_LIST_NAME, [this] { OnSelchangeListName(); });
    ConnectClicked(IDC_HOUSE_DETAILED_VIEW, [this] { OnButtonDetailedView(); });
    ConnectClicked(IDC_MODIFY_LIST, [this] { OnButtonModifyList(); });
    ConnectClicked(IDC_EXPORT_RESULTS, [this] { ExportResultsGrid(); });
    ConnectClicked(IDC_BAR_CHART, [this] { ShowCoolHeatChart(); });
}

CInputResultsView::~CInputResultsView() {
    viewDb.Close();
}

QComboBox* CInputResultsView::ListCombo() const {
    return Control<QComboBox>(IDC_RESULTS_LIST_NAME);
}

void CInputResultsView::OnInitialUpdate() {
    OpenViewDb();
    InitResultsGrid();
    ResizeGrid(*this, IDC_RESULTS_GRID);
    // The combo fills the grid for the list it chooses; without the combo the grid is filled
    // here.
    FillListCombo("All");
    if (viewType == 0)
        ShowChosenList();
    if (!startId.empty())
        grid.SelectRowByText(startId, 0);
    grid.RedrawGrid();
    theApp.mainFrame->SetLibraryTitle("Result Library");
}

void CInputResultsView::InitResultsGrid() {
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = IDC_RESULTS_GRID,
                   .widths = ResultsGridWidths(),
                   .headings = ResultsGridHeadings(theSettings.showSourceEnergy),
                   .headingHeight = 60,
                   .lowestHeadingHeight = 70,
                   .frozenColumns = 2,
                   .multipleSelection = false,
                   .notifyWindow = this});
    CUGCell cell;
    for (int col = 0; col < resultsColumnCount; ++col) {
        grid.GetCell(col, -1, &cell);
        if (col < 3) {
            cell.SetAlignment(UGAlign::Top);
        } else {
            cell.SetAlignment(UGAlign::Bottom | UGAlign::Center);
            cell.SetTypeStyle(2);
        }
        grid.SetCell(col, -1, &cell);
    }
    for (int col = 3; col < resultsColumnCount; ++col) {
        grid.GetColumnDefaultCell(col, &cell);
        cell.SetAlignment(col == resultsTemplateColumn ? UGAlign::Left : UGAlign::Right);
        grid.SetColumnDefaultCell(col, &cell);
    }
    grid.RedrawGrid();
}

void CInputResultsView::FillListCombo(const std::string& nameToSelect) {
    QComboBox* combo = ListCombo();
    if (viewType == 0) {
        combo->clear();
        combo->hide();
        Control(IDC_MODIFY_LIST)->hide();
        Control(IDC_LIST_NAME_LABEL)->hide();
        return;
    }
    // The names are read before the combo changes, so that a failed read leaves it as it was.
    std::vector<std::string> names;
    {
        CDbStatement query = viewDb.Prepare("SELECT Name FROM DOMVIK_ResultsList");
        while (query.Step())
            names.push_back(query.Column(0).AsText());
    }
    combo->clear();
    // Names that differ only in letter case are one list, as the database compares them.
    const auto add = [combo](const std::string& name) {
        const QString text = QString::fromStdString(name);
        if (combo->findText(text, Qt::MatchFixedString) < 0)
            combo->addItem(text);
    };
    add("All");
    for (const std::string& name : names)
        add(name);
    const int index = combo->findText(QString::fromStdString(nameToSelect), Qt::MatchFixedString);
    combo->setCurrentIndex(index >= 0 ? index : 0);
    ShowChosenList();
}

void CInputResultsView::OnSelchangeListName() {
    CDbErrorGuard::Run("Showing the results list \"" + ListCombo()->currentText().toStdString() +
                           "\"",
                       [this] { ShowChosenList(); });
}

void CInputResultsView::ShowChosenList() {
    try {
        FillResultsGrid();
    } catch (...) {
        // Rows half written hold no list.
        if (!shownList)
            grid.SetRowCount(0, true);
        if (viewType != 0) {
            // The grid still holds the houses of the list shown before, whose name comes back;
            // when that list is gone (renamed or deleted meanwhile), no list is shown.
            QComboBox* combo = ListCombo();
            const int shown = shownList ? combo->findText(QString::fromStdString(*shownList),
                                                          Qt::MatchFixedString)
                                        : -1;
            combo->setCurrentIndex(shown);
            if (shown < 0) {
                shownList.reset();
                grid.SetRowCount(0, true);
            }
        }
        throw;
    }
    shownList = ListCombo()->currentText().toStdString();
    grid.RedrawGrid();
}

void CInputResultsView::ShowCurrentRecord() {
    ShowChosenList();
}

void CInputResultsView::FillResultsGrid() {
    const std::string listName = ListCombo()->currentText().toStdString();
    std::optional<std::string> list;
    if (viewType != 0 && listName != "All")
        list = listName;
    // The energy kind may have changed since the set-up; the heading names the one shown.
    grid.SetCellText(resultsTotalEnergyColumn, -1,
                     TotalEnergyHeading(theSettings.showSourceEnergy).c_str());

    // The houses are read on a second thread while this one writes their rows, which on a long
    // list takes about as long; the connection is that thread's until the last house. The file's
    // read lock is taken here first, where a wait for another program serves the window, and
    // held until the last house: the reading thread then never waits for the file, and no row
    // changes unless every house can be read.
    const FillTexts texts;
    const CDbReadTransaction snapshot(viewDb);
    const CDbConnection::Loan loan(viewDb);
    std::optional<CStoredResultsReader> reader;
    CPrefetchQueue<PreparedHouse> houses([&](PreparedHouse& house) {
        if (!reader) {
            loan.Take();
            reader.emplace(viewDb, list);
        }
        return house.Read(*reader, texts);
    });
    long row = 0;
    while (const PreparedHouse* house = houses.Next()) {
        if (row == 0)
            shownList.reset(); // from here on the grid no longer holds the list shown before
        CResultsRowWriter(grid, row++, *house, texts);
    }
    grid.SetRowCount(row, true);
    grid.RedrawGrid();
}

std::string CInputResultsView::CollapseNA(const std::string& text) {
    return CollapseNA(text, NotAvailableText());
}

const std::string& CInputResultsView::CollapseNA(const std::string& text, const std::string& na) {
    return text.find(na) != std::string::npos ? na : text;
}

void CInputResultsView::OnButtonDetailedView() {
    std::string idText;
    const long row = grid.GetCurrentRow();
    if (row >= 0) {
        if (const char* text = grid.GetCellText(0, row))
            idText = text;
    }
    theApp.mainFrame->ShowHouseForm(idText, viewType != 0 ? 1 : 0, viewType,
                                    ListCombo()->currentText().toStdString());
}

void CInputResultsView::OnGridDblClk(long /*row*/, int /*col*/) {
    OnButtonDetailedView();
}

void CInputResultsView::OnButtonModifyList() {
    QComboBox* combo = ListCombo();
    std::string listName = combo->currentText().toStdString();
    std::string description;
    if (combo->count() == 1) {
        listName = "New";
    } else if (listName == "All") {
        CPrompt::AppMessageBox(
            "You can't modify the list called 'All'. Select another list to modify.");
        return;
    }
    {
        CDbStatement query =
            viewDb.Prepare("SELECT DISTINCT Description FROM DOMVIK_ResultsList WHERE Name = " +
                           SqlText(listName, false));
        if (query.Step())
            description = query.Column(0).AsText();
    }
    CModifyListDlg dialog(this);
    dialog.SetDatabase(&viewDb);
    dialog.SetListName(listName);
    dialog.SetListDescription(description);
    dialog.DoModal();
    FillListCombo(listName);
}

void CInputResultsView::ExportResultsGrid() {
    CExportDlg dialog;
    dialog.exportFormat = 0;
    dialog.appendToFile = 0;
    dialog.includeColumnNames = 1;
    if (dialog.DoModal() != IDOK)
        return;
    const bool csv = dialog.exportFormat == 0;
    const std::string path = CExportDlg::WithExtension(dialog.exportPath, dialog.exportFormat);

    std::ofstream file(path,
                       std::ios::binary | (dialog.appendToFile ? std::ios::app : std::ios::trunc));
    if (file)
        CResultsExport(grid, csv ? ',' : '\t', dialog.includeColumnNames != 0).Write(file);
    file.close();
    if (!file)
        CPrompt::AppMessageBox("Unable to write the file " + path + ".");
}

void CInputResultsView::ShowCoolHeatChart() {
    // Whole-house cooling cost, heating cost and total cost; each as its leading whole number.
    // A cost the house does not have ("N/A") gives no bar.
    int32_t values[3] = {0, 0, 0};
    bool missing[3] = {false, false, false};
    const long row = grid.GetCurrentRow();
    for (int i = 0; i < 3 && row >= 0; ++i) {
        const char* text = grid.GetCellText(6 + i, row);
        values[i] = text ? static_cast<int32_t>(std::atol(text)) : 0;
        missing[i] = text && CollapseNA(text) == NotAvailableText();
    }
    const QColor grey(192, 192, 192);
    const QColor black(0, 0, 0);
    CBarchartDlg dialog;
    dialog.SetBarCount(2);
    dialog.SetBackgroundColor(grey);
    dialog.SetBarColors(0, QColor(0, 0, 255), grey);
    dialog.SetBarRange(0, values[2], values[0]);
    dialog.SetBarColors(1, QColor(255, 0, 0), grey);
    dialog.SetBarRange(1, values[2], values[1]);
    for (int bar = 0; bar < 2; ++bar)
        dialog.SetBarTextColors(bar, black, grey);
    const char* const labels[2] = {"Cool", "Heat"};
    for (int bar = 0; bar < 2; ++bar) {
        if (missing[bar] || missing[2]) {
            dialog.SetBarMissing(bar);
            dialog.SetBarLabel(bar, std::string(labels[bar]) + ": not calculated");
        } else {
            dialog.SetBarLabel(bar, labels[bar]);
        }
    }
    dialog.DoModal();
}
