/*
 * Connects a grid to the OK and Cancel of the dialog around it. Keys and tool tip requests go to
 * the grid's cell area, so an event filter installed there picks them out before the grid sees
 * them. A double-click comes by another path, as an event delivered to the dialog itself, and ends
 * in the same OnOK as Enter.
 */
#include "views/window_grid_dialog.h"

#include "app/number_format.h"
#include "app/units.h"
#include "grid/control/ug_grid_info.h"
#include "grid/windows/ug_grid.h"
#include "platform/db_error_guard.h"
#include "platform/db_value.h"
#include "platform/prompt.h"
#include "resources/window_import_templates.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

CWindowGridDialog::CWindowGridDialog(QWidget* parent)
    : CTemplateDialog(windowsListTemplate, parent) {
    // The grid hands its focus on to its cell area.
    grid.GetCellArea()->installEventFilter(this);
}

CWindowGridDialog::~CWindowGridDialog() {
    grid.GetCellArea()->removeEventFilter(this);
}

void CWindowGridDialog::OnGridDblClk() {
    OnOK();
}

std::optional<std::filesystem::path>
CWindowGridDialog::AskWindowDatabase(const std::string& initialPath) {
    FileRequest request;
    request.initialPath = initialPath;
    request.defaultExtension = "mdb";
    request.filters =
        CPrompt::ParseFilter("Access Database files (*.mdb)|*.mdb|All Files (*.*)|*.*||");
    return CPrompt::OpenFile(request);
}

void CWindowGridDialog::SetUnitHeadings(
    std::initializer_list<std::pair<int, int>> columnQuantities) {
    for (const auto& [col, quantity] : columnQuantities)
        grid.SetCellText(col, -1, GetDisplayUnitLabel(quantity));
}

bool CWindowGridDialog::event(QEvent* event) {
    if (event->type() != WM_GRID_DBLCLK)
        return CTemplateDialog::event(event);
    // Qt doesn't support exceptions that leave an event handler, so OnOK runs inside the guard,
    // here and for Enter.
    CDbErrorGuard::Run([this] { OnGridDblClk(); });
    return true;
}

std::string CWindowGridDialog::CutTextAt(const QPoint& point) {
    int col = -1;
    long row = -1;
    if (grid.GetCellFromPoint(point.x(), point.y(), &col, &row) != 0)
        return {};
    const char* text = grid.GetCellText(col, row);
    const QString shown = QString::fromUtf8(text ? text : "");
    const CUGGridInfo& info = *grid.GetGridInfo();
    const QFontMetrics metrics(info.defaultFont ? *info.defaultFont : grid.font());
    // The margin counts on both sides: a text 90 wide with a margin of 5 fits a column of 100 but
    // is cut at 99.
    if (metrics.horizontalAdvance(shown) + 2 * info.textMargin <= grid.GetColumnWidth(col))
        return {};
    return shown.toStdString();
}

bool CWindowGridDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid.GetCellArea() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // The hit test needs the position relative to the cell area, the tool tip the one on the
        // screen.
        const std::string text = CutTextAt(help->pos());
        if (text.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), QString::fromStdString(text), grid.GetCellArea());
        // Handled even without a text to show, so the cell area doesn't act on the request as
        // well.
        return true;
    }
    if (watched != grid.GetCellArea() || event->type() != QEvent::KeyPress)
        return CTemplateDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        OnCancel();
        return true;
    // Qt reports the main key as Return and the one on the keypad as Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CDbErrorGuard::Run([this] { OnOK(); });
        return true;
    default:
        return CTemplateDialog::eventFilter(watched, event);
    }
}
