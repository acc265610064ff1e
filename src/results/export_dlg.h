#pragma once

// "File Export": the file, the format (CSV or tab-delimited text) and the options of an export
// of the results grid.
//     CExportDlg dialog;
//     dialog.exportFormat = 0;
//     if (dialog.DoModal() == IDOK) ... dialog.exportPath ...

#include "platform/template_dialog.h"

#include <string>

class CExportDlg : public CTemplateDialog {
public:
    explicit CExportDlg(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    // Chooses the file through the save-file dialog.
    void OnButtonBrowse();
    // Gives the file name the extension of the chosen format.
    void OnSelchangeFormat();

    // ".csv" for CSV, ".txt" for tab-delimited text, else empty.
    std::string GetExtension() const;
    void EnableCheckBoxes();

    // The path with the extension of its last component (from its last ".", a leading dot
    // included) replaced by this one, or the extension added when it has none.
    static std::string ReplaceExtension(const std::string& path, const std::string& extension);

    int appendToFile = 0;
    int includeColumnNames = 0;
    std::string exportPath;
    // 0 CSV, 1 tab-delimited text, -1 none.
    int exportFormat = -1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
