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

    // Whether the path names a file: its last component is more than the extension of a format.
    static bool NamesFile(const std::string& path);
    // The path as the export writes it: with the extension of the format unless it holds one
    // (".csv" anywhere, in any letter case, for CSV; any "." for text).
    static std::string WithExtension(const std::string& path, int format);

protected:
    // Refuses to end without a file name; the user chooses one with Browse.
    void OnOK() override;
    void DoDataExchange(CDataExchange& dx) override;
};
