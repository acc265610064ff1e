#pragma once

// Names the companion window database that the window import reads.

#include "platform/template_dialog.h"

#include <string>

class CImportDlg : public CTemplateDialog {
public:
    explicit CImportDlg(QWidget* parent = nullptr);

    // A file dialog for the database; the edit then shows databasePath, chosen or not.
    void OnBrowse();

    std::string databasePath;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
