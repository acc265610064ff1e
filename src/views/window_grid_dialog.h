#pragma once

// Dialog 132: windows listed in a grid laid over control 1185, with OK and Cancel; a
// double-click on the grid, and Enter in it, do what OK does, and Escape in it cancels, as the
// grid keeps every other key for itself. A cell too narrow for its text shows the whole text as
// its tool tip. The house form's window picker and the list of a companion window database are
// built on it.

#include "grid/my_cug.h"
#include "platform/template_dialog.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

class CDbValue;

class CWindowGridDialog : public CTemplateDialog {
public:
    explicit CWindowGridDialog(QWidget* parent = nullptr);
    // The grid goes before the dialog: its keys stop coming here first.
    ~CWindowGridDialog() override;

    // Runs the dialog's OnOK, for the row or rows chosen at that moment.
    void OnGridDblClk();
    // The open-file dialog of a companion window database (.mdb), starting at this path;
    // nothing when cancelled.
    static std::optional<std::filesystem::path> AskWindowDatabase(const std::string& initialPath);
    // The whole text of the cell at this point of the cell area when its column is too narrow
    // for it; empty otherwise.
    std::string CutTextAt(const QPoint& point);

    MyCug grid;

protected:
    // The lower heading row: the display unit label of the quantity of each column named.
    void SetUnitHeadings(std::initializer_list<std::pair<int, int>> columnQuantities);
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
