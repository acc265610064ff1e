/*
 * Shows the text file at reportPath read-only in a dialog, and prints it or copies it to a file
 * the user picks. The constructor puts a QTextEdit into the template's report control, and
 * OnInitDialog loads the file into it, so reportPath must be set before the dialog runs. The wrap
 * check's state travels through DoDataExchange; a click on it ends the dialog and changes no text
 * here.
 */
#include "house/rtf_display.h"

#include "app/domvik_app.h"
#include "app/res_string.h"
#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "platform/utf8_text.h"
#include "platform/wait_cursor.h"
#include "resources/rtf_display_template.h"

#include <QPrinter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr unsigned IDS_REPORT = 153;
constexpr int kMargin = 5;
// The longest font face name the settings can name; a longer one is cut.
constexpr size_t kFaceLength = 31;

// The dialog's own font with the face of the settings' "ReportFontName" (default "Courier"):
// only the face changes, the size stays. A face the machine lacks falls back to a fixed-pitch
// one, so the report's columns stay aligned.
QFont ReportFont(QFont font) {
    const QString face = QString::fromStdString(
        Utf8Left(theApp.GetProfileString("VESTRA5", "ReportFontName", "Courier"), kFaceLength));
    QFont::insertSubstitutions(face, {"DejaVu Sans Mono", "Liberation Mono", "Monospace"});
    font.setFamily(face);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// Binary mode keeps the bytes as they are. A file that does not open gives an empty string,
// because the first iterator is then at the end already.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

CRTFDisplay::CRTFDisplay(QWidget* parent)
    : CTemplateDialog(rtfDisplayTemplate, parent), richText(new QTextEdit) {
    // Resizable, unlike the other dialogs: no smaller than its row of buttons.
    setMinimumSize(Controls().ToPixelsX(275), Controls().ToPixelsY(60));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setSizeGripEnabled(true);

    QWidget* place = Control(IDC_REPORT_TEXT);
    // The layout makes the editor fill the template's control, so OnSize only has to resize the
    // control and the text follows.
    auto* layout = new QVBoxLayout(place);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(richText);
    richText->setReadOnly(true);
    richText->setLineWrapMode(QTextEdit::NoWrap);
    richText->setAcceptRichText(false);

    ConnectClicked(IDC_REPORT_PRINT, [this] { OnButtonPrint(); });
    ConnectClicked(IDC_REPORT_SAVE, [this] { OnButtonSave(); });
    ConnectClicked(IDC_WRAP_COLUMNS, [this] { OnCheckWrapColumns(); });
}

bool CRTFDisplay::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    LoadReport();
    setWindowTitle(
        QString::fromStdString(std::string(LoadResString(IDS_REPORT)) + " " + reportPath));
    return true;
}

void CRTFDisplay::DoDataExchange(CDataExchange& dx) {
    dx.Check(IDC_WRAP_COLUMNS, wrapColumns);
}

void CRTFDisplay::LoadReport() {
    CWaitCursor wait;
    const QFont font = ReportFont(this->font());
    richText->setFont(font);
    richText->document()->setDefaultFont(font);
    // Set as plain text, so a character such as < in the report shows as it stands and is not read
    // as markup.
    richText->setPlainText(QString::fromStdString(ReadWholeFile(reportPath)));
}

void CRTFDisplay::OnButtonPrint() {
    if (auto printer = CPrompt::ChoosePrinter(this))
        richText->print(printer.get());
}

void CRTFDisplay::OnButtonSave() {
    const auto target =
        CPrompt::SaveFile({.caption = "Save As",
                           .initialPath = {},
                           .defaultExtension = "txt",
                           .filters = CPrompt::ParseFilter("Text Files (*.txt)|*.txt||")});
    // Copies the file on disk, not the editor's text, and replaces an existing target. With the
    // error_code the copy reports a file system failure here instead of throwing.
    if (target) {
        std::error_code error;
        std::filesystem::copy_file(reportPath, *target,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            CPrompt::AppMessageBox("The report could not be saved as " + target->string() + ": " +
                                   error.message());
    }
    // Ends the dialog whether or not a file was chosen or copied.
    OnOK();
}

void CRTFDisplay::OnCheckWrapColumns() {
    OnOK();
}

void CRTFDisplay::resizeEvent(QResizeEvent* event) {
    CTemplateDialog::resizeEvent(event);
    OnSize();
}

void CRTFDisplay::OnSize() {
    QWidget* place = Control(IDC_REPORT_TEXT);
    if (!place)
        return;
    const QPoint topLeft = place->pos();
    // In a dialog 400 pixels wide with the control at x = 10, the width becomes 400 - 5 - 10 =
    // 385. The max keeps a very small dialog from giving a negative size.
    place->resize(std::max(0, width() - kMargin - topLeft.x()),
                  std::max(0, height() - kMargin - topLeft.y()));
    place->update();
}
