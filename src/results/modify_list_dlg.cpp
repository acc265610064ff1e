#include "results/modify_list_dlg.h"

#include "app/number_format.h"
#include "app/sql_literals.h"
#include "grid/windows/ug_grid.h"
#include "platform/data_exchange.h"
#include "platform/db_connection.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "platform/text_compare.h"
#include "resources/modify_list_dlg_template.h"
#include "views/list_grid.h"

#include <QKeyEvent>
#include <cstdio>

CModifyListDlg::CModifyListDlg(QWidget* parent) : CTemplateDialog(modifyListDlgTemplate, parent) {
    ConnectClicked(IDC_NEW_LIST, [this] { OnButtonNewList(); });
    ConnectClicked(IDC_ADD_HOUSE, [this] { OnButtonAdd(); });
    ConnectClicked(IDC_ADD_ALL_HOUSES, [this] { OnButtonAddAll(); });
    ConnectClicked(IDC_REMOVE_HOUSE, [this] { OnButtonRemove(); });
    ConnectClicked(IDC_REMOVE_ALL_HOUSES, [this] { OnButtonRemoveAll(); });
    ConnectClicked(IDC_DELETE_LIST, [this] { OnButtonDeleteList(); });
    // Each grid hands its focus on to its cell area.
    for (MyCug* grid : {&availableGrid, &listGrid})
        grid->GetCellArea()->installEventFilter(this);
}

CModifyListDlg::~CModifyListDlg() {
    for (MyCug* grid : {&availableGrid, &listGrid})
        grid->GetCellArea()->removeEventFilter(this);
}

bool CModifyListDlg::eventFilter(QObject* watched, QEvent* event) {
    const bool inGrid = watched == availableGrid.GetCellArea() || watched == listGrid.GetCellArea();
    if (inGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        OnCancel();
        return true;
    }
    return CTemplateDialog::eventFilter(watched, event);
}

void CModifyListDlg::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_LIST_NAME, listName);
    dx.Text(IDC_LIST_DESCRIPTION, listDescription);
}

bool CModifyListDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    SetupListGrid(IDC_AVAILABLE_GRID, availableGrid);
    SetupListGrid(IDC_LIST_GRID, listGrid);
    FillAvailableGrid();
    FillListMembersGrid();
    if (listName.empty())
        isNewList = 1;
    storedName = listName;
    return true;
}

void CModifyListDlg::SetupListGrid(int id, MyCug& grid) {
    SetUpListGrid(grid, Controls(),
                  {.placeholderId = id,
                   .widths = {30, 120, 150},
                   .headings = {"ID", "Location", "Name"},
                   .frozenColumns = 0,
                   .multipleSelection = false});
    CUGCell cell;
    grid.GetColumnDefaultCell(2, &cell);
    cell.SetTypeStyle(1);
    grid.SetColumnDefaultCell(2, &cell);
}

// A house whose location has no row is listed with an empty location, so that it neither
// disappears from the dialog nor drops out of its list at the next OK.
void CModifyListDlg::FillListGrid(MyCug& grid, bool notIn) {
    CDbStatement houses = listDatabase->Prepare(
        "SELECT h.ID, h.LocationID, h.Name, l.CityName"
        " FROM DOMVIK_House AS h LEFT JOIN LOOKUP_Location AS l ON h.LocationID = l.ID"
        " WHERE h.ID" +
        std::string(notIn ? " NOT" : "") +
        " IN (SELECT HouseID FROM DOMVIK_ResultsList WHERE Name = " + SqlText(listName, false) +
        " AND HouseID IS NOT NULL) ORDER BY h.ID");
    long row = 0;
    for (; houses.Step(); ++row) {
        grid.SetCellText(0, row, std::to_string(houses.Column(0).AsInteger()).c_str());
        grid.SetCellText(1, row, houses.Column(3).AsText().c_str());
        grid.SetCellText(2, row, houses.Column(2).AsText().c_str());
    }
    grid.SetRowCount(row, true);
    grid.RedrawGrid();
}

void CModifyListDlg::MoveCurrentRow(MyCug& from, MyCug& to) {
    const long row = from.GetCurrentRow();
    // An empty grid has no current row; its heading is no house.
    if (row < 0 || row >= from.GetRowCount())
        return;
    std::string texts[3];
    for (int col = 0; col < 3; ++col) {
        const char* text = from.GetCellText(col, row);
        texts[col] = text ? text : "";
    }
    from.RemoveRow(row);
    const long n = to.GetRowCount();
    for (int col = 0; col < 3; ++col)
        to.SetCellText(col, n, texts[col].c_str());
    to.SetRowCount(n + 1, true);
}

void CModifyListDlg::MoveAllRows(MyCug& from, MyCug& to) {
    for (long n = from.GetRowCount() - 1; n >= 0; --n) {
        from.MoveToRow(n);
        MoveCurrentRow(from, to);
    }
}

void CModifyListDlg::OnButtonAdd() {
    MoveCurrentRow(availableGrid, listGrid);
}

void CModifyListDlg::OnButtonRemove() {
    MoveCurrentRow(listGrid, availableGrid);
}

void CModifyListDlg::OnButtonAddAll() {
    MoveAllRows(availableGrid, listGrid);
}

void CModifyListDlg::OnButtonRemoveAll() {
    MoveAllRows(listGrid, availableGrid);
}

void CModifyListDlg::OnButtonNewList() {
    listName.clear();
    listDescription.clear();
    UpdateData(false);
    isNewList = 1;
    FillAvailableGrid();
    FillListMembersGrid();
}

void CModifyListDlg::OnButtonDeleteList() {
    deleteList = true;
    OnOK();
}

bool CModifyListDlg::NameInUse() const {
    if (EqualNoCase(listName, "All"))
        return true;
    std::string sql = "SELECT 1 FROM DOMVIK_ResultsList WHERE Name = " + SqlText(listName, false);
    // The list's own name, in any case, is not another list's.
    if (!isNewList)
        sql += " AND Name <> " + SqlText(storedName, false);
    CDbStatement query = listDatabase->Prepare(sql);
    return query.Step();
}

void CModifyListDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (listName.empty()) {
        // A refused delete is forgotten, so that a later OK does not delete the list.
        deleteList = false;
        CPrompt::AppMessageBox("List Name must not be blank");
        return;
    }
    // Another list's name would merge the two lists for good.
    if (!deleteList && NameInUse()) {
        char message[300];
        std::snprintf(message, sizeof message, "The list name '%s' is already in use.",
                      listName.c_str());
        CPrompt::AppMessageBox(message);
        return;
    }
    WriteList();
    EndDialog(IDOK);
}

// The stored rows go and the houses of the list grid that are still in the file come in under
// the name, with IDs from the table's largest plus one; all of it or, on a failure, none. A house
// that another program deleted while the dialog was open is left out and named, so that a house
// made later under its ID does not join the list unasked.
void CModifyListDlg::WriteList() {
    std::vector<std::string> leftOut;
    {
        CDbTransaction transaction(*listDatabase);
        if (!isNewList)
            listDatabase->Execute("DELETE FROM DOMVIK_ResultsList WHERE Name = " +
                                  SqlText(storedName, false));
        if (!deleteList)
            leftOut = InsertMembers();
        transaction.Commit();
    }
    if (leftOut.empty())
        return;
    std::string houses;
    for (const std::string& house : leftOut)
        houses += "\n" + house;
    const bool one = leftOut.size() == 1;
    CPrompt::AppMessageBox(std::string(one ? "This house is" : "These houses are") +
                           " no longer in the database (another program deleted " +
                           (one ? "it" : "them") + ") and " + (one ? "was" : "were") +
                           " left out of the list '" + listName + "':" + houses);
}

std::vector<std::string> CModifyListDlg::InsertMembers() {
    long long nextId = 0;
    {
        CDbStatement max = listDatabase->Prepare("SELECT max(ID) FROM DOMVIK_ResultsList");
        if (max.Step())
            nextId = max.Column(0).AsInteger();
    }
    ++nextId;
    std::vector<std::string> leftOut;
    CDbStatement exists = listDatabase->Prepare("SELECT 1 FROM DOMVIK_House WHERE ID = ?1");
    for (long row = 0; row < listGrid.GetRowCount(); ++row) {
        const char* text = listGrid.GetCellText(0, row);
        int failed = 0;
        const auto houseId = static_cast<int32_t>(ParseNumber(text ? text : "", &failed));
        bool inFile = false;
        {
            const CDbStatement::ResetOnExit reset(exists);
            exists.Bind(1, CDbValue(houseId));
            inFile = exists.Step();
        }
        if (!inFile) {
            const char* name = listGrid.GetCellText(2, row);
            leftOut.push_back(std::to_string(houseId) +
                              (name && *name ? " " + std::string(name) : ""));
            continue;
        }
        listDatabase->Execute(
            "INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID, Description) VALUES (" +
            SqlLong(static_cast<int32_t>(nextId), true) + SqlText(listName, true) +
            SqlLong(houseId, true) + SqlText(listDescription, false) + ")");
        ++nextId;
    }
    return leftOut;
}
