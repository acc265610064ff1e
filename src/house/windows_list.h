#pragma once

// The window picker of the house form's ">>" buttons: the window library in a grid, read
// through a connection of its own. OK or a double-click hands back the current row's texts as
// the grid shows them (display units); Cancel hands back nothing.

#include "platform/db_connection.h"
#include "platform/db_recordset.h"
#include "views/window_grid_dialog.h"

#include <memory>
#include <string>

class CWindowsList : public CWindowGridDialog {
public:
    explicit CWindowsList(QWidget* parent = nullptr);
    ~CWindowsList() override;

    void InitGrid();
    // The library's windows in the query's order, the row with ID -1 left out.
    void FillGrid();

    // The ID text of the window made current when the list opens; the first row stays current
    // when it is empty or no row shows it.
    std::string startId;
    // The current row's cell texts; all empty until OK.
    std::string pickedUFactor;
    std::string pickedShgc;
    std::string pickedName;
    std::string pickedId;
    std::string pickedArea;
    std::string pickedWidth;
    std::string pickedHeight;
    // pickedId + " : " + pickedName, set by every OK.
    std::string pickedIdAndName;

protected:
    // Opens the connection on the main frame's database and fills the grid; a file that will
    // not open raises the engine's error.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CDbConnection database;
    std::unique_ptr<CDbRecordset> recordset;
};
