#include "views/window_grid_dialog.h"

#include "app/number_format.h"
#include "app/units.h"
#include "grid/windows/ug_grid.h"
#include "platform/db_error_guard.h"
#include "platform/db_value.h"
#include "platform/prompt.h"
#include "resources/window_import_templates.h"

#include <QKeyEvent>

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
    CDbErrorGuard::Run([this] { OnGridDblClk(); });
    return true;
}

bool CWindowGridDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid.GetCellArea() || event->type() != QEvent::KeyPress)
        return CTemplateDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        OnCancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CDbErrorGuard::Run([this] { OnOK(); });
        return true;
    default:
        return CTemplateDialog::eventFilter(watched, event);
    }
}
