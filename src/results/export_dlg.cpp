/*
 * Runs the export dialog, which collects a path, a format and two options and ends with OK only
 * when the path names a file. The Browse and format handlers read the controls into the fields,
 * change the fields and write them back. The path helpers work on the text alone and never look at
 * the disk.
 */
#include "results/export_dlg.h"

#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "platform/text_compare.h"
#include "resources/export_dlg_template.h"

#include <QAbstractButton>
#include <QComboBox>
#include <algorithm>
#include <cctype>

CExportDlg::CExportDlg(QWidget* parent) : CTemplateDialog(exportDlgTemplate, parent) {
    ConnectClicked(IDC_EXPORT_BROWSE, [this] { OnButtonBrowse(); });
    ConnectSelChange(IDC_EXPORT_FORMAT, [this] { OnSelchangeFormat(); });
}

void CExportDlg::DoDataExchange(CDataExchange& dx) {
    dx.Check(IDC_EXPORT_APPEND, appendToFile);
    dx.Check(IDC_EXPORT_INCLUDE_NAMES, includeColumnNames);
    dx.Text(IDC_EXPORT_PATH, exportPath);
    dx.ComboIndex(IDC_EXPORT_FORMAT, exportFormat);
}

bool CExportDlg::OnInitDialog() {
    auto* format = Control<QComboBox>(IDC_EXPORT_FORMAT);
    format->clear();
    // The order of the items gives exportFormat its meaning, and GetExtension relies on it.
    format->addItem("CSV");
    format->addItem("Tab delimited");
    return CTemplateDialog::OnInitDialog();
}

void CExportDlg::OnButtonBrowse() {
    // Without this, the UpdateData(false) below would put back old values over what the user has
    // changed since.
    UpdateData(true);
    const std::string extension = GetExtension();
    // The default extension goes without its dot, ".csv" as "csv". Overwriting needs no
    // confirmation when the export appends.
    const auto file = CPrompt::SaveFile(
        {.caption = {},
         .initialPath = {},
         .defaultExtension = extension.empty() ? std::string() : extension.substr(1),
         .filters = CPrompt::ParseFilter("Comma Separated Values (*.csv)|*.csv|Text Files "
                                         "(*.txt)|*.txt|All Files (*.*)|*.*||"),
         .confirmOverwrite = !Control<QAbstractButton>(IDC_EXPORT_APPEND)->isChecked()});
    if (!file)
        return;
    exportPath = file->string();
    UpdateData(false);
}

void CExportDlg::OnSelchangeFormat() {
    UpdateData(true);
    exportPath = ReplaceExtension(exportPath, GetExtension());
    EnableCheckBoxes();
    UpdateData(false);
}

std::string CExportDlg::GetExtension() const {
    switch (exportFormat) {
    case 0:
        return ".csv";
    case 1:
        return ".txt";
    default:
        return {};
    }
}

void CExportDlg::EnableCheckBoxes() {
    if (exportFormat != 0 && exportFormat != 1)
        return;
    Control(IDC_EXPORT_APPEND)->setEnabled(true);
    Control(IDC_EXPORT_INCLUDE_NAMES)->setEnabled(true);
}

std::string CExportDlg::ReplaceExtension(const std::string& path, const std::string& extension) {
    const size_t nameStart = path.find_last_of('/') + 1; // npos + 1 is 0
    const size_t dot = path.find_last_of('.');
    // A dot in a folder name does not count: "/out.d/data" becomes "/out.d/data.csv", while
    // "/out.d/data.txt" loses its ".txt" first.
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

bool CExportDlg::NamesFile(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1); // npos + 1 is 0
    // A bare ".csv" is what ReplaceExtension makes of an empty path, so it does not count as a
    // name.
    return !name.empty() && !EqualNoCase(name, ".csv") && !EqualNoCase(name, ".txt");
}

std::string CExportDlg::WithExtension(const std::string& path, int format) {
    // Used for the search only; the returned path keeps its letter case.
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (format == 0)
        return lower.find(".csv") == std::string::npos ? path + ".csv" : path;
    return path.find('.') == std::string::npos ? path + ".txt" : path;
}

void CExportDlg::OnOK() {
    // Returning without EndDialog keeps the dialog open.
    if (!UpdateData(true))
        return;
    if (!NamesFile(exportPath)) {
        CPrompt::AppMessageBox("Choose the file to export to with Browse...");
        Control(IDC_EXPORT_BROWSE)->setFocus();
        return;
    }
    EndDialog(IDOK);
}
