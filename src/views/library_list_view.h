#pragma once

// The list of a reference library: a grid of its table's rows with the Detailed View, Copy and
// Delete buttons. Copy and Delete act on the selected rows; the Delete button is
// disabled on a protected current row outside developer mode, in a table that protects rows. An
// empty list offers no record to act on: its three buttons are disabled, apart from a Detailed
// View that opens a new record. A library's list says how its rows are shown and opened, and
// calls UpdateRecordButtons after each fill:
//     class CPackagesView : public CLibraryListView {
//         void OnButtonDetailedView() override; // open the current row in the detail view
//         void CopyRecord(long oldId, long newId) override;
//     };

#include "grid/my_cug.h"
#include "views/base_view.h"

#include <string>

class QAbstractButton;

class CLibraryListView : public CBaseView {
public:
    // grid is the derived view's own grid, which is built after this base: the constructor only
    // keeps it, and the derived view connects the grid's own buttons (Goto/Find).
    CLibraryListView(const DlgTemplate& form, std::string table, MyCug& grid);

    // Opens the current row in the library's detail view.
    virtual void OnButtonDetailedView() = 0;
    void OnButtonCopy();
    void OnButtonDelete();
    void OnGridDblClk(long row, int col) override;
    void OnGridRowChange(long newRow, long oldRow) override;
    // An emptied list offers no record to act on.
    void ClearList(CUGCtrl& grid) override;

    QAbstractButton* detailedViewButton;
    QAbstractButton* copyButton;
    QAbstractButton* deleteButton;

protected:
    // Enables the buttons by the rows the list holds: none on an empty list (Detailed View when
    // it opens a new record), else Detailed View and Copy, and Delete unless the current row is
    // protected and the program is not in developer mode.
    void UpdateRecordButtons();
    // Whether Detailed View has something to open on an empty list: a detail view that makes a
    // new record then.
    virtual bool OpensNewRecordWithoutRow() const { return false; }

private:
    std::string table;
    MyCug& listGrid;
};
