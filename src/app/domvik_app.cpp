#include "app/domvik_app.h"

#include "app/app_settings.h"
#include "app/command_line_info.h"
#include "app/ini_file_locator.h"
#include "app/main_frame.h"
#include "app/number_format.h"
#include "app/res_string.h"
#include "app/splash_wnd.h"
#include "house/input_view.h"
#include "platform/db_exception.h"
#include "platform/executable_path.h"
#include "platform/focus_wheel_filter.h"
#include "platform/held_close_requests.h"
#include "platform/ini_profile.h"
#include "platform/prompt.h"
#include "platform/termination_signals.h"
#include "platform/text_compare.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <csignal>
#include <iterator>
#include <stdexcept>

// Constructed in this order, destroyed in the reverse one.
CAppSettings theSettings;
CDomvikApp theApp;
int unitSystem = 1;

namespace {

constexpr const char* settingsSection = "Domvik";
constexpr const char* recentSection = "Recent File List";

std::string RecentKey(size_t index) {
    return "File" + std::to_string(index + 1);
}

// The integer at the start of a profile value, read like "%d": leading blanks, an optional sign,
// digits up to the first other character ("1e3" is 1, "2.9" is 2); 0 when there are none or the
// digits go beyond an int.
int ProfileInteger(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    if (at < text.size() && text[at] == '+' && (at + 1 == text.size() || text[at + 1] != '-'))
        ++at;
    int value = 0;
    std::from_chars(text.data() + at, text.data() + text.size(), value);
    return value;
}

// One trailing run of '\', then one of '/', then a single separator appended (the platform's '/').
std::string NormaliseDoe2Directory(std::string folder) {
    if (folder.empty())
        return folder;
    while (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder + '/';
}

} // namespace

bool IsExemptProfileKey(const std::string& key) {
    static const std::string exempt[] = {"theCoolest"};
    return std::any_of(std::begin(exempt), std::end(exempt),
                       [&key](const std::string& name) { return EqualNoCase(key, name); });
}

int CDomvikApp::Run(int argc, char** argv) {
    // A request to end from outside (log-out, Ctrl+C) is held from the start: a start-up question
    // then ends as its Cancel, and once the window is up the request closes it like the user.
    CTerminationSignals termination;
    QApplication application(argc, argv);
    termination.Listen(&application);
    CFocusWheelFilter wheelFilter;
    application.installEventFilter(&wheelFilter);
    // Qt takes the locale from the environment; number texts stay in the "C" form.
    std::setlocale(LC_NUMERIC, "C");
    // Past a file-size limit a write fails, and is reported, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Every message, from the first on, is titled with the application title.
    CPrompt::SetApplicationTitle(LoadResString(128));
    // Not a scope guard on purpose: when the program ends from inside start-up (no database),
    // the frame is left alone and nothing is saved.
    if (InitInstance()) {
        termination.AnswerWith(mainFrame, mainFrame->EndRequestAnswer());
        CHeldCloseRequests closeRequests(*mainFrame);
        exitCode = application.exec();
    } else {
        exitCode = 1;
    }
    DestroyMainFrame();
    return ExitInstance();
}

bool CDomvikApp::InitInstance() {
    if (!LocateIniFile())
        return false;
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    CSplashWnd::EnableSplashScreen(CCommandLineInfo::Parse(arguments).showSplash);
    LoadStdProfileSettings();
    LoadSettings();

    mainFrame = new CMainFrame;
    auto* view = new CInputView;
    mainFrame->ShowView(view);
    if (!OpenFirstView(*view))
        return false;
    // The whole screen also where no window manager maximises windows (a virtual display).
    mainFrame->setGeometry(mainFrame->screen()->availableGeometry());
    mainFrame->showMaximized();
    mainFrame->InitViews();
    return true;
}

// The database was waited for as every action waits, by the frame's check or by the form. While
// another program keeps it, the user chooses between waiting on and ending the program: no form
// is shown without its house.
bool CDomvikApp::OpenFirstView(CInputView& view) {
    for (;;) {
        if (!databaseLocked) {
            try {
                view.OnInitialUpdate();
                return true;
            } catch (const CDbException& error) {
                if (!error.IsBusy())
                    throw;
            }
        }
        MessageRequest question;
        question.text = "The database " + mainFrame->currentDb +
                        " cannot be opened: " + CDbException::busyCause +
                        ".\n\nRetry waits for the database again; Cancel ends the program.";
        question.buttons = MsgButtons::RetryCancel;
        question.icon = MsgIcon::Warning;
        if (CPrompt::MessageBox(question) != IDRETRY)
            return false;
        mainFrame->CheckCurrentDatabase();
    }
}

int CDomvikApp::ExitInstance() {
    SaveSettings();
    SaveStdProfileSettings();
    sharedDb.Close();
    return exitCode;
}

void CDomvikApp::DestroyMainFrame() {
    delete mainFrame;
    mainFrame = nullptr;
}

std::string CDomvikApp::GetMRUEntry(int index) const {
    if (index < 1 || index > static_cast<int>(recentFiles.size()))
        throw std::invalid_argument("recent-file index " + std::to_string(index) +
                                    " is outside 1 to 4");
    return recentFiles[static_cast<size_t>(index - 1)];
}

void CDomvikApp::AddToRecentFileList(const std::string& path) {
    if (path.empty())
        return;
    auto last = std::find(recentFiles.begin(), recentFiles.end(), path);
    if (last == recentFiles.end())
        last = std::prev(recentFiles.end());
    std::move_backward(recentFiles.begin(), last, std::next(last));
    recentFiles.front() = path;
}

std::string CDomvikApp::GetCurrentDbPath() const {
    return mainFrame ? mainFrame->currentDb : std::string();
}

std::string CDomvikApp::GetDOE2Directory() const {
    return theSettings.doe2Directory;
}

bool CDomvikApp::LocateIniFile() {
    const auto file = CIniFileLocator(ExecutablePath()).Locate(registryKeySuffix);
    if (!file)
        return false;
    profileFile = *file;
    return true;
}

void CDomvikApp::LoadStdProfileSettings() {
    for (size_t i = 0; i < recentFiles.size(); ++i)
        recentFiles[i] = GetProfileString(recentSection, RecentKey(i), "");
    previewPages = static_cast<int>(GetProfileInt("Settings", "PreviewPages", 0));
}

void CDomvikApp::SaveStdProfileSettings() {
    if (profileFile.empty())
        return;
    const CIniProfile profile(profileFile);
    if (!profile.DeleteSection(recentSection)) {
        // The list is written only where the old one could be taken out.
        ReportProfileWriteFailure(profile.LastError());
        return;
    }
    for (size_t i = 0; i < recentFiles.size(); ++i)
        if (!recentFiles[i].empty())
            WriteProfileString(recentSection, RecentKey(i), recentFiles[i]);
    if (previewPages != 0)
        WriteProfileInt("Settings", "PreviewPages", previewPages);
}

void CDomvikApp::LoadSettings() {
    const char* s = settingsSection;
    theSettings.currencySymbol = GetProfileString(s, "CurrencySymbol", "$");
    theSettings.useGTCModel = GetProfileInt(s, "UseGTCModel", 0) != 0;
    theSettings.windowDataPath = GetProfileString(s, "WindowDataPath", "");
    theSettings.showSourceEnergy = GetProfileInt(s, "ShowSourceEnergy", 1) != 0;
    theSettings.siteToSource = GetProfileFloat(s, "SiteToSource", 3);
    theSettings.useCustomTemplate = GetProfileInt(s, "UseCustomTemplate", 0) != 0;
    theSettings.customTemplatePath = GetProfileString(s, "CustomTemplatePath", "");
    theSettings.standardTemplatePath =
        GetProfileString(s, "StandardTemplatePath", "data/DOMVIKTemplate.d2");
    theSettings.multicalcPrompt = GetProfileInt(s, "MulticalcPrompt", 1) != 0;
    theSettings.showEntireBDLFile = GetProfileInt(s, "ShowEntireBDLFile", 1) != 0;
    theSettings.doe2Directory = NormaliseDoe2Directory(GetProfileString(s, "DOE2Directory", ""));
    // A limit that is not a positive number of minutes would let a hanging program freeze the
    // window: the default holds then.
    // Read only: the key is there for whoever needs another limit, and is not written back.
    int unreadable = 0;
    const double limit = ParseNumber(GetProfileString(s, "RunTimeLimitMinutes"), &unreadable);
    theSettings.runTimeLimitMinutes = !unreadable && limit > 0 && limit < 1e6
                                          ? static_cast<float>(limit)
                                          : CAppSettings().runTimeLimitMinutes;
    unitSystem = static_cast<int>(GetProfileInt(s, "UnitSystem", 0));
    // The unit tables have rows for IP (0) and SI (1) only.
    if (unitSystem != 0 && unitSystem != 1)
        unitSystem = 0;
}

void CDomvikApp::SaveSettings() {
    const char* s = settingsSection;
    WriteProfileString(s, "CurrencySymbol", theSettings.currencySymbol);
    WriteProfileString(s, "WindowDataPath", theSettings.windowDataPath);
    WriteProfileInt(s, "UseGTCModel", theSettings.useGTCModel ? 1 : 0);
    WriteProfileInt(s, "UseCustomTemplate", theSettings.useCustomTemplate ? 1 : 0);
    WriteProfileString(s, "CustomTemplatePath", theSettings.customTemplatePath);
    WriteProfileInt(s, "MulticalcPrompt", theSettings.multicalcPrompt ? 1 : 0);
    WriteProfileInt(s, "ShowEntireBDLFile", theSettings.showEntireBDLFile ? 1 : 0);
    WriteProfileInt(s, "UnitSystem", unitSystem);
    WriteProfileString(s, "DOE2Directory", theSettings.doe2Directory);
}

std::string CDomvikApp::GetProfileString(const std::string& section, const std::string& key,
                                         const std::optional<std::string>& defaultValue) {
    std::string value;
    if (!profileFile.empty())
        value = CIniProfile(profileFile).Read(section, key).value_or("");
    if (!value.empty())
        return value;
    if (!defaultValue || IsExemptProfileKey(key))
        return {};
    WriteProfileString(section, key, *defaultValue);
    return *defaultValue;
}

unsigned CDomvikApp::GetProfileInt(const std::string& section, const std::string& key,
                                   int defaultValue) {
    const std::string text = GetProfileString(section, key);
    if (text.empty()) {
        WriteProfileInt(section, key, defaultValue);
        return static_cast<unsigned>(defaultValue);
    }
    return static_cast<unsigned>(ProfileInteger(text));
}

bool CDomvikApp::WriteProfileInt(const std::string& section, const std::string& key, int value) {
    return WriteProfileString(section, key, std::to_string(value));
}

float CDomvikApp::GetProfileFloat(const std::string& section, const std::string& key,
                                  float defaultValue) {
    const std::string text = GetProfileString(section, key);
    if (text.empty()) {
        WriteProfileFloat(section, key, defaultValue, 4);
        return defaultValue;
    }
    int failed = 0;
    const double value = ParseNumber(text, &failed);
    return failed ? defaultValue : static_cast<float>(value);
}

bool CDomvikApp::WriteProfileFloat(const std::string& section, const std::string& key, float value,
                                   int decimals) {
    return WriteProfileString(section, key, FormatDisplayNumber(value, decimals, 0, 0));
}

bool CDomvikApp::WriteProfileString(const std::string& section, const std::string& key,
                                    const std::string& value) {
    if (profileFile.empty())
        return false;
    const CIniProfile profile(profileFile);
    if (profile.Write(section, key, value))
        return true;
    ReportProfileWriteFailure(profile.LastError());
    return false;
}

void CDomvikApp::ReportProfileWriteFailure(const std::string& reason) {
    if (profileWriteFailureShown)
        return;
    profileWriteFailureShown = true;
    CPrompt::AppMessageBox(reason + "\nThe settings file was left as it was; the changed settings "
                                    "were not saved.",
                           MsgButtons::OK, MsgIcon::Warning);
}
