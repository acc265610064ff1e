#pragma once

// Every modal question the program asks goes through CPrompt: message boxes, the open and save
// file dialogs and the modal run of every dialog. Without an answerer the real Qt windows are
// shown; tests install an answerer (tests/support/scripted_answerer.h) so that no test ever
// waits on a modal window.
//     if (CPrompt::AppMessageBox("Save changes?", MsgButtons::YesNoCancel) == IDYES) ...
//     auto file = CPrompt::OpenFile({.caption = "Open", .filters = CPrompt::ParseFilter(
//                                        "Database (*.db)|*.db||")});
//     int code = CPrompt::Exec(dialog); // instead of dialog.exec()
//     if (auto printer = CPrompt::ChoosePrinter(this)) document.print(printer.get());

#include "platform/dialog_results.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QMessageBox;
class QPrinter;
class QWidget;

enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Warning, Question, Error };

struct MessageRequest {
    std::string text;
    std::string caption;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    // A longer text the box shows on request, in a scrolling field (a list too long for the box).
    std::string details = {};
    // The Yes and No buttons' own words, where the choice needs more than "Yes" and "No" (with
    // '&' before the Alt key's letter); empty for those.
    std::string yesText = {};
    std::string noText = {};
};

struct FileFilter {
    std::string description; // "Database Files (*.db)"
    std::string patterns;    // "*.db", several separated by ';'; matched without regard to case
};

struct FileRequest {
    std::string caption;
    std::filesystem::path initialPath; // a folder, or a file name to propose (with its folder)
    std::string defaultExtension;      // added to a typed name without one, no leading dot
    std::vector<FileFilter> filters;
    bool confirmOverwrite = true; // save dialogs only
};

// The one who answers the questions. The real one shows Qt windows; tests script the answers.
class CPromptAnswerer {
public:
    virtual ~CPromptAnswerer() = default;
    // Returns IDOK, IDCANCEL, IDYES, IDNO or IDRETRY.
    virtual int MessageBox(const MessageRequest& request) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> OpenFile(const FileRequest& request) = 0;
    virtual std::optional<std::filesystem::path> SaveFile(const FileRequest& request) = 0;
    // Runs an initialised dialog modally and returns the code it ended with.
    virtual int Dialog(QDialog& dialog) = 0;
    // The print dialog (all pages; no selection or page range): the printer set up as the user
    // chose, or nothing when the dialog was cancelled. An answerer that offers no printer
    // answers as if cancelled.
    virtual std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent);
};

class CPrompt {
public:
    static int MessageBox(const MessageRequest& request);
    // The message box the real answerer shows: the frame of a dialog (dialog_frame.h) and
    // wide enough for its caption.
    static std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request);
    // The framework's message box: captioned with the application title, an exclamation icon
    // for OK and OK/Cancel boxes and a question icon for the others unless an icon is named.
    static int AppMessageBox(const std::string& text, MsgButtons buttons = MsgButtons::OK,
                             std::optional<MsgIcon> icon = std::nullopt);
    // A file dialog whose initial path is relative (or empty) starts in StartFolder, never in
    // the program's current folder; the folder of the chosen file becomes the next StartFolder.
    static std::optional<std::filesystem::path> OpenFile(const FileRequest& request);
    static std::optional<std::filesystem::path> SaveFile(const FileRequest& request);
    // The folder of the file chosen last, else the user's working folder ~/Domvik (the home
    // folder when there is none).
    static std::filesystem::path StartFolder();
    static int Exec(QDialog& dialog);
    static std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent = nullptr);

    // Runs a question's window modally (the real answerer's, or a test's that shows the real
    // one) and returns the code it ended with; nothing when nobody could answer it (see
    // CancelQuestions), which the caller takes as the question's Cancel.
    static std::optional<int> RunModal(QDialog& window);
    // The Cancel of a message box with these buttons: IDNO for Yes and No, IDOK for OK alone,
    // IDCANCEL for the others.
    static int CancelAnswer(MsgButtons buttons);
    // While set, nobody is there to answer (the program is asked to end and has nothing to lose):
    // every question's window that is open ends as its Cancel, and one run later ends so at once,
    // without being shown. Cleared, windows are shown again.
    static void CancelQuestions(bool cancel);

    // Reads a filter text of the classic form "Description|patterns|Description|patterns||".
    static std::vector<FileFilter> ParseFilter(const std::string& text);

    // The caption of AppMessageBox, of every message box and dialog without a caption of its
    // own, and the application name.
    static void SetApplicationTitle(const std::string& title);
    static const std::string& ApplicationTitle();

    // Installs an answerer in place of the real windows (null restores them). Returns the one
    // that was installed before.
    static CPromptAnswerer* Install(CPromptAnswerer* answerer);
    static CPromptAnswerer& Current();

private:
    static FileRequest Started(FileRequest request);
    static std::optional<std::filesystem::path>
    Remembered(const std::optional<std::filesystem::path>& chosen);
};
