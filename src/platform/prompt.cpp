#include "platform/prompt.h"

#include "platform/dialog_frame.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>
#include <list>

namespace {

// The real windows.
class CQtAnswerer : public CPromptAnswerer {
public:
    int MessageBox(const MessageRequest& request) override {
        const std::unique_ptr<QMessageBox> box = CPrompt::MakeMessageBox(request);
        const std::optional<int> button = CPrompt::RunModal(*box);
        return button ? Result(static_cast<QMessageBox::StandardButton>(*button))
                      : CPrompt::CancelAnswer(request.buttons);
    }

    std::optional<std::filesystem::path> OpenFile(const FileRequest& request) override {
        return Run(request, QFileDialog::AcceptOpen);
    }

    std::optional<std::filesystem::path> SaveFile(const FileRequest& request) override {
        return Run(request, QFileDialog::AcceptSave);
    }

    int Dialog(QDialog& dialog) override { return CPrompt::RunModal(dialog).value_or(IDCANCEL); }

    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dialog(printer.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // Printing to a PDF file stays on offer: on many machines it is the only printer.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (CPrompt::RunModal(dialog) != QDialog::Accepted)
            return nullptr;
        return printer;
    }

    static QMessageBox::Icon Icon(MsgIcon icon) {
        switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Error:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
        }
        return QMessageBox::NoIcon;
    }

    static QMessageBox::StandardButtons Buttons(MsgButtons buttons) {
        switch (buttons) {
        case MsgButtons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MsgButtons::OK:
            break;
        }
        return QMessageBox::Ok;
    }

private:
    static int Result(QMessageBox::StandardButton button) {
        switch (button) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Retry:
            return IDRETRY;
        default:
            return IDCANCEL;
        }
    }

    // A pattern that matches its letters in either case, as the classic file dialogs did.
    static QString AnyCase(const std::string& pattern) {
        QString result;
        for (const QChar c : QString::fromStdString(pattern)) {
            if (c.isLetter() && c.toLower() != c.toUpper())
                result += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
            else
                result += c;
        }
        return result;
    }

    static std::optional<std::filesystem::path> Run(const FileRequest& request,
                                                    QFileDialog::AcceptMode mode) {
        QFileDialog dialog(nullptr, QString::fromStdString(request.caption));
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        QStringList filters;
        for (const FileFilter& filter : request.filters) {
            QStringList patterns;
            for (const QString& pattern :
                 QString::fromStdString(filter.patterns).split(';', Qt::SkipEmptyParts))
                patterns << AnyCase(pattern.trimmed().toStdString());
            filters << QString::fromStdString(filter.description) + " (" + patterns.join(' ') + ")";
        }
        if (!filters.isEmpty()) {
            // The descriptions name their patterns already; the any-case patterns stay unseen.
            dialog.setOption(QFileDialog::HideNameFilterDetails);
            dialog.setNameFilters(filters);
        }
        if (!request.defaultExtension.empty())
            dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
        const std::filesystem::path& start = request.initialPath;
        if (!start.empty()) {
            std::error_code error;
            if (std::filesystem::is_directory(start, error)) {
                dialog.setDirectory(QString::fromStdString(start.string()));
            } else {
                if (start.has_parent_path())
                    dialog.setDirectory(QString::fromStdString(start.parent_path().string()));
                dialog.selectFile(QString::fromStdString(start.filename().string()));
            }
        }
        // Names only, in a dialog with room for long ones: the detail columns came out cut.
        dialog.setViewMode(QFileDialog::List);
        dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 440)));
        if (CPrompt::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return std::filesystem::path(dialog.selectedFiles().front().toStdString());
    }
};

// Room beside a caption, in text line heights: the window manager's icon and close button,
// the margins, and a title font larger than the box's own.
constexpr int CaptionAllowance = 8;

CQtAnswerer qtAnswerer;
CPromptAnswerer* installed = nullptr;
// Whether nobody is there to answer, and the questions' windows that are open, the innermost
// last, each with whether it was ended as its Cancel.
bool cancelQuestions = false;
struct OpenQuestion {
    QPointer<QDialog> window;
    bool cancelled = false;
};
std::list<OpenQuestion> openQuestions;
std::string applicationTitle;
// The folder of the file chosen last in a file dialog.
std::filesystem::path lastFolder;

} // namespace

std::unique_ptr<QMessageBox> CPrompt::MakeMessageBox(const MessageRequest& request) {
    auto box = std::make_unique<QMessageBox>(
        CQtAnswerer::Icon(request.icon), QString::fromStdString(request.caption),
        QString::fromStdString(request.text), CQtAnswerer::Buttons(request.buttons));
    SetDialogFrame(*box);
    // Every text is the program's own words around names from files and other programs: a name
    // that looks like markup is shown as typed.
    box->setTextFormat(Qt::PlainText);
    if (!request.details.empty())
        box->setDetailedText(QString::fromStdString(request.details));
    // Qt's Retry has no Alt key of its own, unlike the box's other buttons.
    if (QAbstractButton* retry = box->button(QMessageBox::Retry))
        retry->setText("&Retry");
    const std::pair<QMessageBox::StandardButton, const std::string*> named[] = {
        {QMessageBox::Yes, &request.yesText}, {QMessageBox::No, &request.noText}};
    for (const auto& [which, text] : named)
        if (QAbstractButton* button = box->button(which); button && !text->empty())
            button->setText(QString::fromStdString(*text));
    // A short message made a box too narrow for its caption beside the title bar's button:
    // the box is at least as wide as the caption, and room for that button and the margins.
    QFont titleFont = box->font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int width =
        title.horizontalAdvance(box->windowTitle()) + CaptionAllowance * title.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

int CPrompt::MessageBox(const MessageRequest& request) {
    if (request.caption.empty()) {
        // A box without a caption of its own carries the application title.
        MessageRequest titled = request;
        titled.caption = applicationTitle;
        return Current().MessageBox(titled);
    }
    return Current().MessageBox(request);
}

int CPrompt::AppMessageBox(const std::string& text, MsgButtons buttons,
                           std::optional<MsgIcon> icon) {
    const bool okBox = buttons == MsgButtons::OK || buttons == MsgButtons::OKCancel;
    return MessageBox({text, applicationTitle, buttons,
                       icon.value_or(okBox ? MsgIcon::Warning : MsgIcon::Question)});
}

std::filesystem::path CPrompt::StartFolder() {
    if (!lastFolder.empty())
        return lastFolder;
    const std::filesystem::path home = QDir::homePath().toStdString();
    std::error_code error;
    const std::filesystem::path work = home / "Domvik";
    return std::filesystem::is_directory(work, error) ? work : home;
}

FileRequest CPrompt::Started(FileRequest request) {
    if (request.initialPath.empty())
        request.initialPath = StartFolder();
    else if (request.initialPath.is_relative())
        request.initialPath = (StartFolder() / request.initialPath).lexically_normal();
    return request;
}

std::optional<std::filesystem::path>
CPrompt::Remembered(const std::optional<std::filesystem::path>& chosen) {
    if (chosen && chosen->has_parent_path())
        lastFolder = chosen->parent_path();
    return chosen;
}

std::optional<std::filesystem::path> CPrompt::OpenFile(const FileRequest& request) {
    return Remembered(Current().OpenFile(Started(request)));
}

std::optional<std::filesystem::path> CPrompt::SaveFile(const FileRequest& request) {
    return Remembered(Current().SaveFile(Started(request)));
}

int CPrompt::Exec(QDialog& dialog) {
    return Current().Dialog(dialog);
}

std::unique_ptr<QPrinter> CPromptAnswerer::ChoosePrinter(QWidget*) {
    return nullptr;
}

std::unique_ptr<QPrinter> CPrompt::ChoosePrinter(QWidget* parent) {
    return Current().ChoosePrinter(parent);
}

std::optional<int> CPrompt::RunModal(QDialog& window) {
    if (cancelQuestions)
        return std::nullopt;
    const auto open = openQuestions.insert(openQuestions.end(), {&window});
    const int code = window.exec();
    const bool cancelled = open->cancelled;
    openQuestions.erase(open);
    if (cancelled)
        return std::nullopt;
    return code;
}

int CPrompt::CancelAnswer(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return IDOK;
    case MsgButtons::YesNo:
        return IDNO;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        break;
    }
    return IDCANCEL;
}

void CPrompt::CancelQuestions(bool cancel) {
    cancelQuestions = cancel;
    if (!cancel)
        return;
    // The innermost first: each window's run returns as its own ends.
    for (auto open = openQuestions.rbegin(); open != openQuestions.rend(); ++open)
        if (!open->cancelled && open->window) {
            open->cancelled = true;
            open->window->done(QDialog::Rejected);
        }
}

std::vector<FileFilter> CPrompt::ParseFilter(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const size_t end = bar == std::string::npos ? text.size() : bar;
        parts.push_back(text.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty())
            break; // the closing "||"
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

void CPrompt::SetApplicationTitle(const std::string& title) {
    applicationTitle = title;
    // Windows without a title (and Qt's own) show the application name.
    QCoreApplication::setApplicationName(QString::fromStdString(title));
}

const std::string& CPrompt::ApplicationTitle() {
    return applicationTitle;
}

CPromptAnswerer* CPrompt::Install(CPromptAnswerer* answerer) {
    CPromptAnswerer* previous = installed;
    installed = answerer;
    return previous;
}

CPromptAnswerer& CPrompt::Current() {
    return installed ? *installed : static_cast<CPromptAnswerer&>(qtAnswerer);
}
