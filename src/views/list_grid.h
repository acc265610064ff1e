#pragma once

// What every list grid of the program sets up alike, and the few things that tell one apart.
// A list view (or a dialog with a list) sets its grid up before each fill:
//     SetUpListGrid(grid, Controls(), {.placeholderId = 1180,
//                                      .widths = {50, 250, 150},
//                                      .headings = {"ID", "Name", "Electric Cost ($/kWh)"},
//                                      .notifyWindow = this});
//     // then its own column cells (type styles, alignments), then the fill
// and connects its Goto/Find button once, in its constructor:
//     ConnectGotoFind(grid, Controls());
// A view whose grid follows the view's size calls ResizeGrid after the set-up.

#include <initializer_list>
#include <string>
#include <vector>

class CTemplateControls;
class CUGCtrl;
class CTemplateForm;
class MyCug;
class QObject;

struct ListGridLayout {
    // The form's control that the grid is laid over (on the first set-up).
    int placeholderId = 0;
    // One width in pixels per column; gives the number of columns. Column 0 holds the record
    // IDs and is widened to show the widest of them.
    std::vector<int> widths;
    // The texts of the top heading row, from column 0 on (a lower heading row of units is the
    // owner's to fill).
    std::vector<std::string> headings;
    int headingRows = 1;
    // The height of all heading rows together, then that of the lowest one.
    int headingHeight = 30;
    int lowestHeadingHeight = 20;
    int frozenColumns = 2;
    bool multipleSelection = true;
    // Receives the grid's double-clicks and row changes; null posts nothing.
    QObject* notifyWindow = nullptr;
};

// Attaches the grid to its placeholder when it has no window yet, and sets it up: the list font
// ("MS Sans Serif" 8), whole-row selection, the grid following the dragged scroll thumb, rows
// 20 pixels high, the current row highlighted, the layout's columns, headings, frozen columns,
// selection mode and notify window, and a sort on column 0 ascending before the rows come.
void SetUpListGrid(MyCug& grid, const CTemplateControls& controls, const ListGridLayout& layout);

// Sizes the grid's placeholder to end 20 pixels inside the right and bottom edges of the view,
// keeping its top-left corner, and does so again whenever the view is resized.
void ResizeGrid(CTemplateForm& view, int placeholderId);

// The Goto/Find button (1134) of the form opens the grid's find dialog.
void ConnectGotoFind(MyCug& grid, const CTemplateControls& controls);

// The texts of the current row in these columns, as a list hands them to its detail view; a cell
// without text, or no current row, gives an empty text.
std::vector<std::string> CurrentRowTexts(CUGCtrl& grid, std::initializer_list<int> columns);

// A cell of a number shown as text (FormatShown): a number cell, so that a heading click sorts it
// by value; an empty text, and the mark of a number that cannot be shown, as they are.
void SetShownNumberCell(CUGCtrl& grid, int col, long row, const std::string& text);
