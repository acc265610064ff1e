/*
 * Shows the program's version and the date of its executable in a modal dialog. ShowAboutBox
 * gathers both texts and stores them in the dialog's public members before DoModal, and
 * DoDataExchange ties those members to their controls.
 */
#include "app/about_dlg.h"

#include "app/res_string.h"
#include "platform/data_exchange.h"
#include "platform/executable_path.h"
#include "resources/about_dlg_template.h"
#include "resources/program_images.h"

#include <QLabel>
#include <algorithm>
#include <ctime>
#include <sys/stat.h>

CAboutDlg::CAboutDlg(QWidget* parent) : CTemplateDialog(aboutDlgTemplate, parent) {
}

bool CAboutDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    // The icon's control is recognised by the address of its template item; the picture takes the
    // label's shorter side so that it fits.
    for (const auto& control : Controls().All())
        if (control.item == &aboutDlgItems[aboutDlgIconItem])
            if (auto* icon = qobject_cast<QLabel*>(control.widget))
                icon->setPixmap(AppIconPixmap(std::min(icon->width(), icon->height())));
    return true;
}

void CAboutDlg::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_COMPILE_DATE, compileDateText);
    dx.Text(IDC_VERSION_TEXT, versionText);
}

std::string GetFileVersionString(const std::filesystem::path& file, const std::string& valueName) {
    std::error_code error;
    const auto self = ExecutablePath();
    // equivalent compares the files themselves, so another path to the same executable matches
    // too; given the error argument, it reports a missing file there instead of throwing.
    if (self.empty() || !std::filesystem::equivalent(file, self, error) || error ||
        (valueName != "FileVersion" && valueName != "ProductVersion"))
        return LoadResString(158);
    std::string version = DOMVIK_VERSION;
    std::replace(version.begin(), version.end(), ',', '.');
    std::erase(version, ' ');
    return version;
}

std::string FileDateText(const std::filesystem::path& file) {
    struct stat info {};
    // Time 0 prints as 12/31/1969 in time zones west of UTC.
    const std::time_t time = stat(file.c_str(), &info) == 0 ? info.st_mtime : 0;
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y", &local);
    return text;
}

void ShowAboutBox() {
    const auto executable = ExecutablePath();
    CAboutDlg about;
    about.compileDateText = FileDateText(executable);
    std::string version = GetFileVersionString(executable);
    std::erase(version, ' ');
    about.versionText = std::string(LoadResString(152)) + " (" + version + ")";
    about.DoModal();
}
