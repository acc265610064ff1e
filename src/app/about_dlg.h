#pragma once

// The About box, dialog 100: the program's version and the date of its executable.
//     ShowAboutBox();   // the Help menu's "About Domvik..."

#include "platform/template_dialog.h"

#include <filesystem>
#include <string>

class CAboutDlg : public CTemplateDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    std::string compileDateText; // shown in control 1129
    std::string versionText;     // shown in control 1241

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

// Fills the About box from the running executable and shows it modally.
void ShowAboutBox();

// One value of a file's version information, with ',' read as '.' and blanks removed. Only the
// running program carries version information (the build's version, compiled in): any other
// file, or another value name, gives "Unavailable".
std::string GetFileVersionString(const std::filesystem::path& file,
                                 const std::string& valueName = "FileVersion");

// The date of the file's last change in local time as "%m/%d/%Y"; the date of time 0 when the
// file cannot be found.
std::string FileDateText(const std::filesystem::path& file);
