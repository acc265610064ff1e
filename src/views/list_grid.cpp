/*
 * Gives list grids their common set-up and reads or writes their cells for the views.
 * SetUpListGrid can run again on the same grid, since it attaches only a grid without a parent.
 * ResizeGrid works on the placeholder, not on the grid, and leaves behind an event filter that
 * repeats the fit for as long as the view lives.
 */
#include "views/list_grid.h"

#include "app/number_format.h"
#include "grid/my_cug.h"
#include "platform/template_controls.h"
#include "platform/template_form.h"
#include "platform/wait_cursor.h"
#include "resources/view_forms.h"

#include <QAbstractButton>
#include <QEvent>
#include <algorithm>

namespace {

constexpr int gridMargin = 20;
constexpr const char* sizerName = "listGridSizer";

// Moves the placeholder's bottom-right corner to the margin inside the view.
void FitPlaceholder(const QWidget& view, QWidget& placeholder) {
    const QRect place = placeholder.geometry();
    // In a view 300 wide, a placeholder at x 12 becomes 300 - 20 - 12 = 268 wide; in one 25 wide
    // the result, -7, is raised to 0.
    placeholder.setGeometry(place.x(), place.y(),
                            std::max(0, view.width() - gridMargin - place.x()),
                            std::max(0, view.height() - gridMargin - place.y()));
    placeholder.update();
}

// Fits the placeholder again at every resize of the view it belongs to.
class GridSizer : public QObject {
public:
    // The view is the parent, so it deletes the sizer with itself, and eventFilter can recognise
    // it through parent().
    GridSizer(QWidget& view, QWidget& placeholder) : QObject(&view), placeholder(placeholder) {
        setObjectName(sizerName);
        view.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parent())
            FitPlaceholder(*static_cast<QWidget*>(watched), placeholder);
        // False passes the event on, so the view still handles its own resize.
        return false;
    }

private:
    QWidget& placeholder;
};

} // namespace

void SetUpListGrid(MyCug& grid, const CTemplateControls& controls, const ListGridLayout& layout) {
    if (grid.parentWidget() == nullptr)
        grid.AttachToDialogControl(controls, layout.placeholderId);
    grid.SetWholeRowSelection(true);
    grid.EnableMultipleSelection(layout.multipleSelection);
    grid.SetDefaultFont(grid.RegisterFont("MS Sans Serif", 8, 0));
    grid.SetVerticalScrollMode(1);

    const int columns = static_cast<int>(layout.widths.size());
    // The columns must exist before their widths are set.
    grid.SetColumnCount(columns, true);
    for (int col = 0; col < columns; ++col)
        grid.SetColumnWidth(col, layout.widths[static_cast<size_t>(col)]);
    grid.FitIdColumn(0);
    grid.SetDefaultRowHeight(20);

    grid.SetTopHeadingRowCount(layout.headingRows);
    grid.SetTopHeadingHeight(layout.headingHeight);
    grid.SetTopHeadingRowHeight(-1, layout.lowestHeadingHeight);
    grid.SetSideHeadingWidth(10);
    // Heading rows count upwards from -1, the lowest: with two of them the texts go to row -2 and
    // row -1 stays free for units.
    const long topRow = -layout.headingRows;
    for (size_t col = 0; col < layout.headings.size(); ++col)
        grid.SetCellText(static_cast<int>(col), topRow, layout.headings[col].c_str());

    grid.SetCurrentCellDrawMode(2);
    grid.SetFrozenColumnCount(layout.frozenColumns);

    {
        // The block ends the wait cursor before the redraw.
        const CWaitCursor waitCursor;
        grid.SortOnColumn(0, 1);
        grid.SetNotifyWindow(layout.notifyWindow);
    }
    grid.RedrawGrid();
}

void ResizeGrid(CTemplateForm& view, int placeholderId) {
    QWidget* placeholder = view.Control(placeholderId);
    if (placeholder == nullptr)
        return;
    FitPlaceholder(view, *placeholder);
    // A view gets one sizer, however often this is called; it keeps following the placeholder of
    // the first call.
    if (view.findChild<QObject*>(sizerName, Qt::FindDirectChildrenOnly) == nullptr)
        new GridSizer(view, *placeholder);
}

void ConnectGotoFind(MyCug& grid, const CTemplateControls& controls) {
    // A form without this button is left alone. With the grid as context, Qt drops the connection
    // when the grid is destroyed.
    if (auto* button = controls.Get<QAbstractButton>(IDC_GOTO_FIND))
        QObject::connect(button, &QAbstractButton::clicked, &grid,
                         [&grid] { grid.OpenFindDialog(); });
}

std::vector<std::string> CurrentRowTexts(CUGCtrl& grid, std::initializer_list<int> columns) {
    std::vector<std::string> texts;
    const long row = grid.GetCurrentRow();
    for (const int col : columns) {
        // Without a current row each column still yields a text, so callers can index the result
        // by position, as in [0].
        const char* text = row >= 0 ? grid.GetCellText(col, row) : nullptr;
        texts.emplace_back(text ? text : "");
    }
    return texts;
}

void SetShownNumberCell(CUGCtrl& grid, int col, long row, const std::string& text) {
    // Neither of these texts holds a number to parse, so they stay plain text cells.
    if (text.empty() || text == unshownNumberMark)
        grid.SetCellText(col, row, text.c_str());
    else
        grid.SetCellNumberFromText(col, row, text);
}
