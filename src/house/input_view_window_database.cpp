// The form's companion window database choice: radio buttons 1193 and 1194, path edit 1195 and
// its Browse button 1004. The form keeps them hidden; this is what they do when shown.

#include "house/input_view.h"

#include "app/domvik_app.h"
#include "resources/input_view_template.h"
#include "views/window_grid_dialog.h"

#include <QComboBox>
#include <QLineEdit>

void CInputView::OnDatabaseWindows() {
    EnableWindowTypeChoice(true);
}

void CInputView::OnUserInputWindows() {
    EnableWindowTypeChoice(false);
}

void CInputView::EnableWindowTypeChoice(bool fromDatabase) {
    for (size_t o = 0; o < windowRows.size(); ++o) {
        const WindowRowIds& ids = windowRows[o];
        auto* type = Control<QComboBox>(ids.typeList);
        // Typed in: no row names a library window any more.
        if (!fromDatabase) {
            type->setCurrentIndex(-1);
            unlistedWindowIds[o].reset();
        }
        type->setEnabled(fromDatabase);
        Control(ids.pickButton)->setEnabled(fromDatabase);
        Control<QLineEdit>(ids.uFactor)->setReadOnly(fromDatabase);
        Control<QLineEdit>(ids.shgc)->setReadOnly(fromDatabase);
    }
}

void CInputView::OnBrowseWindowDatabase() {
    const auto file = CWindowGridDialog::AskWindowDatabase({});
    if (!file)
        return;
    sideDatabasePath = file->string();
    Control<QLineEdit>(IDC_SIDE_DATABASE_PATH)->setText(QString::fromStdString(sideDatabasePath));
    theApp.WriteProfileString("Domvik", "V5DBPath", sideDatabasePath);
    FillWindowTypeCombos();
}
