// Every dialog and form of the program, built offscreen from its template with the platform's
// fonts and style, the grid's Find dialog and a message box: no control text is cut and no
// control reaches out of its window. CTest runs
// this program at the scale factors 1, 1.25 and 1.5 (QT_SCALE_FACTOR).

#include "grid/windows/ug_find_dialog.h"
#include "platform/prompt.h"
#include "platform/template_controls.h"
#include "resources/about_dlg_template.h"
#include "resources/barchart_dlg_template.h"
#include "resources/export_dlg_template.h"
#include "resources/get_new_record_id_template.h"
#include "resources/input_list_view_template.h"
#include "resources/input_pref_template.h"
#include "resources/input_results_view_template.h"
#include "resources/input_view_template.h"
#include "resources/message_log_dlg_template.h"
#include "resources/modify_list_dlg_template.h"
#include "resources/ok_dlg_template.h"
#include "resources/result_pages_template.h"
#include "resources/rtf_display_template.h"
#include "resources/sim_errors_dlg_template.h"
#include "resources/simulation_progress_dlg_template.h"
#include "resources/view_forms.h"
#include "resources/window_import_templates.h"
#include "resources/yes_no_dlg_template.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct NamedTemplate {
    const char* name;
    const DlgTemplate* dialogTemplate;
};

const NamedTemplate allTemplates[] = {
    {"about", &aboutDlgTemplate},
    {"bar chart", &barchartDlgTemplate},
    {"export", &exportDlgTemplate},
    {"new record ID", &getNewRecordIdTemplate},
    {"house list", &inputListViewForm},
    {"preferences", &inputPrefTemplate},
    {"results view", &inputResultsViewForm},
    {"house form", &inputViewForm},
    {"message log", &messageLogDlgTemplate},
    {"results lists", &modifyListDlgTemplate},
    {"information", &okDlgTemplate},
    {"whole house page", &wholeHousePageTemplate},
    {"window annual energy page", &windowAnnualEnergyPageTemplate},
    {"window energy cost page", &windowEnergyCostPageTemplate},
    {"window peak energy page", &windowPeakEnergyPageTemplate},
    {"report", &rtfDisplayTemplate},
    {"simulation errors", &simErrorsDlgTemplate},
    {"simulation progress", &simulationProgressDlgTemplate},
    {"electric rates list", &electricRatesViewForm},
    {"gas rates list", &gasRatesViewForm},
    {"electric rate form", &electricRatesDetailViewForm},
    {"gas rate form", &gasRatesDetailViewForm},
    {"locations list", &locationsViewForm},
    {"location form", &locationsDetailViewForm},
    {"windows list", &windowsViewForm},
    {"window form", &windowDetailViewForm},
    {"packages list", &packagesViewForm},
    {"package form", &packagesDetailViewForm},
    {"import", &importDlgTemplate},
    {"window picker", &windowsListTemplate},
    {"question", &yesNoDlgTemplate},
};

// The text a button shows: "&&" is one ampersand, a single one marks the mnemonic.
QString ShownButtonText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace('\x01', '&');
    return text;
}

// Why the control's text does not fit its rectangle; empty when it does.
std::string TextProblem(QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle* style = widget.style();
    const int frame = 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
    QSize needed;
    QSize room = widget.size();
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        if (button->text().isEmpty())
            return {};
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        needed = QSize(metrics.horizontalAdvance(ShownButtonText(button->text())) + margin + frame,
                       metrics.height());
    } else if (auto* box = qobject_cast<QAbstractButton*>(&widget)) { // check and radio boxes
        if (box->text().isEmpty())
            return {};
        needed = QSize(widget.sizeHint().width(), metrics.height());
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        if (group->title().isEmpty())
            return {};
        needed = QSize(widget.minimumSizeHint().width(), metrics.height());
    } else if (auto* label = qobject_cast<QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return {};
        room = label->contentsRect().size();
        needed = label->wordWrap()
                     ? metrics
                           .boundingRect(QRect(0, 0, room.width(), 10000),
                                         Qt::TextWordWrap | label->alignment(), label->text())
                           .size()
                     : QSize(metrics.horizontalAdvance(label->text()), metrics.height());
    } else if (auto* edit = qobject_cast<QLineEdit*>(&widget)) {
        needed =
            QSize(metrics.horizontalAdvance(edit->text()) + frame + 4, metrics.height() + frame);
    } else {
        return {};
    }
    if (needed.width() > room.width() || needed.height() > room.height())
        return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
               " in " + std::to_string(room.width()) + "x" + std::to_string(room.height());
    return {};
}

// The parts of a combo box (its edit, its drop-down list in a window of its own) are its own
// business.
bool PartOfComboBox(const QWidget& control, const QWidget& window) {
    for (const QWidget* w = &control; w && w != &window; w = w->parentWidget()) {
        if (w->isWindow() || qobject_cast<const QComboBox*>(w->parentWidget()))
            return true;
    }
    return false;
}

// Every control of a window shows its text whole and lies inside its parent.
void ExpectFits(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (PartOfComboBox(*control, window))
            continue;
        const QString name = control->objectName() + " " + control->metaObject()->className();
        const QWidget* parent = control->parentWidget();
        EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(control->geometry()))
            << name.toStdString() << " lies outside its window";
        const std::string problem = TextProblem(*control);
        EXPECT_TRUE(problem.empty()) << name.toStdString() << " is cut: " << problem;
    }
}

TEST(TemplateFit, EveryControlShowsItsTextWholeInsideItsWindow) {
    // The run is at the scale factor CTest asks for.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), scale.toDouble());
    }
    for (const NamedTemplate& named : allTemplates) {
        SCOPED_TRACE(named.name);
        QWidget host;
        const CTemplateControls controls(*named.dialogTemplate, host);
        host.resize(controls.ClientSize());
        // The ID of a new record shows whole up to the largest.
        if (named.dialogTemplate == &getNewRecordIdTemplate)
            controls.Get<QLineEdit>(IDC_NEW_RECORD_ID)->setText("999999999");
        ExpectFits(host);
    }
}

// One key, one control: no Alt key of a form or dialog reaches two of its buttons; where two
// captions mark the same letter, the first button takes it.
TEST(TemplateFit, NoAltKeyReachesTwoButtons) {
    for (const NamedTemplate& named : allTemplates) {
        SCOPED_TRACE(named.name);
        QWidget host;
        const CTemplateControls controls(*named.dialogTemplate, host);
        std::vector<QKeySequence> keys;
        for (const DlgItem& item : named.dialogTemplate->items) {
            const auto* button = controls.Get<QAbstractButton>(item.id);
            if (!button || button->shortcut().isEmpty())
                continue;
            EXPECT_EQ(std::count(keys.begin(), keys.end(), button->shortcut()), 0)
                << item.text << " shares " << button->shortcut().toString().toStdString();
            keys.push_back(button->shortcut());
        }
    }
    // The lists' "&Detailed View" comes before "&Delete" and keeps Alt+D.
    QWidget host;
    const CTemplateControls controls(inputListViewForm, host);
    EXPECT_EQ(controls.Get<QAbstractButton>(IDC_HOUSE_DETAILED_VIEW)->shortcut(),
              QKeySequence(Qt::ALT | Qt::Key_D));
    EXPECT_TRUE(controls.Get<QAbstractButton>(IDC_HOUSE_DELETE)->shortcut().isEmpty());
}

TEST(TemplateFit, TheGridsFindDialogAndAMessageBoxFitTheirTexts) {
    QWidget owner;
    auto* find = new CUGFindDialog(&owner, [] {});
    find->show();
    ExpectFits(*find);
    const auto box = CPrompt::MakeMessageBox({.text = "Item not found", .caption = "Not Found"});
    box->show();
    ExpectFits(*box);
}

} // namespace
