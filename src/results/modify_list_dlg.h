#pragma once

// "Results Lists": creates a results list, renames it, changes its description, moves houses in
// and out of it, or deletes it. The list is stored as one DOMVIK_ResultsList row per member
// house; OK rewrites the list's rows in one transaction, for the houses still in the file.
//     CModifyListDlg dialog(this);
//     dialog.SetDatabase(&viewDb);
//     dialog.SetListName("Cold Climates");      // empty: a new list
//     dialog.SetListDescription(description);
//     dialog.DoModal();

#include "grid/my_cug.h"
#include "platform/template_dialog.h"

#include <cstdint>
#include <string>
#include <vector>

class CDbConnection;

class CModifyListDlg : public CTemplateDialog {
public:
    explicit CModifyListDlg(QWidget* parent = nullptr);
    ~CModifyListDlg() override;

    // The connection every query and change of the dialog runs on (not owned).
    void SetDatabase(CDbConnection* database) { listDatabase = database; }
    void SetListName(std::string name) { listName = std::move(name); }
    void SetListDescription(std::string description) { listDescription = std::move(description); }

    bool OnInitDialog() override;
    // Writes the list (or deletes it) and closes; refuses a blank name and a name that another
    // list, or "All", already has.
    void OnOK() override;

    // ">" and "<": the current house of one grid to the other; nothing when the grid is empty.
    void OnButtonAdd();
    void OnButtonRemove();
    // ">>" and "<<": every house of one grid to the other, last row first.
    void OnButtonAddAll();
    void OnButtonRemoveAll();
    // "Create new list": an empty list with every house available; the shown list stays stored.
    void OnButtonNewList();
    // "Delete this list": deletes the stored list and closes.
    void OnButtonDeleteList();

    MyCug availableGrid;
    MyCug listGrid;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    // Escape in a grid cancels, as it does elsewhere in the dialog: the grids keep every other
    // key for themselves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupListGrid(int id, MyCug& grid);
    // The houses of the list (notIn false) or all others (notIn true).
    void FillListGrid(MyCug& grid, bool notIn);
    void FillAvailableGrid() { FillListGrid(availableGrid, true); }
    void FillListMembersGrid() { FillListGrid(listGrid, false); }
    static void MoveCurrentRow(MyCug& from, MyCug& to);
    static void MoveAllRows(MyCug& from, MyCug& to);
    // The name belongs to another stored list, or is "All" in any case.
    bool NameInUse() const;
    // Rewrites the list's rows, or deletes them, in one transaction; names the houses left out.
    void WriteList();
    // Inserts a row for each house of the list grid that the file still holds; returns the
    // others, as "ID name".
    std::vector<std::string> InsertMembers();

    CDbConnection* listDatabase = nullptr;
    std::string storedName;
    int32_t isNewList = 0;
    bool deleteList = false;
    std::string listName;
    std::string listDescription;
};
