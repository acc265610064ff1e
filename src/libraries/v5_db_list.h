#pragma once

// Lists the windows of a companion window database (its table "window") in the display units and
// hands back the rows the user selected, with the values as the file holds them.

#include "views/window_grid_dialog.h"

#include <memory>
#include <string>
#include <vector>

class CAccessDatabase;
class CDbValue;

// One selected window: its companion ID and values as texts, numbers in SI units.
struct CV5Window {
    std::string ufactor;
    std::string shgc;
    std::string name;
    std::string id;
    std::string area;
    std::string width;
    std::string height;
};

class CV5DBList : public CWindowGridDialog {
public:
    explicit CV5DBList(QWidget* parent = nullptr);
    ~CV5DBList() override;

    void InitGrid();
    // Fills the grid from the database's windows (the row with ID -1 left out).
    void FillGrid();
    // Another database: a file dialog, then the list of the chosen file.
    void OnBrowse();

    std::vector<CV5Window> selectedWindows;
    // The companion window database the user chose last.
    std::string databasePath;

protected:
    // An empty list, captioned with the file that is read once the dialog is shown.
    bool OnInitDialog() override;
    // Reads databasePath, if one is set.
    void OnShown() override;
    // Takes the selected rows, top to bottom.
    void OnOK() override;

private:
    // Reads databasePath and lists its windows; a file that cannot be read is said so and
    // leaves an empty list. The dialog is painted meanwhile, under the wait cursor.
    void ReadDatabase();
    // The grid set up again and filled from rows, and the caption "Windows List" + suffix.
    void ShowRows(const std::string& captionSuffix);

    std::unique_ptr<CAccessDatabase> database;
    // The rows read from the file; a grid row keeps its index in column 0's parameter.
    std::vector<std::vector<CDbValue>> rows;
};
