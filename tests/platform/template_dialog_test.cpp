/*
 * Checks dialogs built from a constant table: where the controls lie, how fields and controls
 * exchange their values and how a dialog ends. UpdateData(false) shows the fields and
 * UpdateData(true) takes the edits back, both through the one DoDataExchange of the sample dialog.
 * A refused number raises a message box, which a ScriptedAnswerer answers. For DoModal, the
 * callback queued with Dialog plays the user while the dialog runs, so the script has to be
 * complete before that call.
 */
#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "platform/template_dialog.h"
#include "support/scripted_answerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum { NAME = 100, COUNT, RATE, ENABLED, SIZE_S, SIZE_M, SIZE_L, SIDE_A, SIDE_B, KIND, NOTE, CODE };

// A row gives ID, class, text, then x, y, width and height in dialog units, then styles. Group
// opens a radio group: SIZE_S starts one of three buttons, and SIDE_A ends it by starting the
// next.
constexpr DlgItem items[] = {
    {IDOK, DlgClass::PushButton, "OK", 150, 7, 50, 14, DlgStyle::DefaultButton},
    {IDCANCEL, DlgClass::PushButton, "Cancel", 150, 24, 50, 14},
    {IDC_STATIC, DlgClass::Static, "Name:", 7, 7, 30, 8},
    {NAME, DlgClass::Edit, "", 40, 7, 100, 12},
    {COUNT, DlgClass::Edit, "", 40, 22, 40, 12},
    {RATE, DlgClass::Edit, "", 40, 37, 40, 12, DlgStyle::AlignRight},
    {ENABLED, DlgClass::CheckBox, "&Enabled", 7, 52, 60, 10},
    {SIZE_S, DlgClass::RadioButton, "S", 7, 64, 20, 10, DlgStyle::Group},
    {SIZE_M, DlgClass::RadioButton, "M", 30, 64, 20, 10},
    {SIZE_L, DlgClass::RadioButton, "L", 53, 64, 20, 10},
    {SIDE_A, DlgClass::RadioButton, "A", 7, 76, 20, 10, DlgStyle::Group},
    {SIDE_B, DlgClass::RadioButton, "B", 30, 76, 20, 10},
    {KIND, DlgClass::ComboBox, "", 7, 88, 80, 60, DlgStyle::DropDownList},
    {NOTE, DlgClass::Static, "hidden", 90, 88, 40, 8, DlgStyle::Hidden | DlgStyle::Disabled},
    {CODE, DlgClass::Edit, "", 90, 22, 50, 12, DlgStyle::ReadOnly},
};
constexpr DlgTemplate sampleTemplate{900, "Sample", 207, 110, items};

class CSampleDlg : public CTemplateDialog {
public:
    CSampleDlg() : CTemplateDialog(sampleTemplate) {
        // Filled before any exchange, as the exchange selects by index and the starting value 2 of
        // kind needs three items.
        Control<QComboBox>(KIND)->addItems({"one", "two", "three"});
    }

    std::string name = "house";
    long count = 3;
    double rate = 0.125;
    bool enabled = true;
    // A radio field holds the zero-based place within its group, so 1 is SIZE_M. The -1 of side
    // means that no button of the group is checked.
    int sizeChoice = 1;
    int side = -1;
    int kind = 2;

protected:
    // Serves both directions, since dx knows which way the values go. A group is named by its
    // first button. The field's type picks the conversion, and the long and double fields can
    // refuse what was typed.
    void DoDataExchange(CDataExchange& dx) override {
        dx.Text(NAME, name);
        dx.Text(COUNT, count);
        dx.Text(RATE, rate);
        dx.Check(ENABLED, enabled);
        dx.Radio(SIZE_S, sizeChoice);
        dx.Radio(SIDE_A, side);
        dx.ComboIndex(KIND, kind);
    }
};

QString TextOf(const CTemplateDialog& dlg, int id) {
    return dlg.Control<QLineEdit>(id)->text();
}

} // namespace

TEST(TemplateDialog, BuildsControlsFoundByIdAtDialogUnitPositions) {
    CSampleDlg dlg;
    const CTemplateControls& controls = dlg.Controls();
    EXPECT_EQ(dlg.windowTitle(), "Sample");
    EXPECT_TRUE(dlg.Control<QPushButton>(IDOK)->isDefault());
    EXPECT_TRUE(dlg.Control<QLineEdit>(NAME));
    EXPECT_TRUE(dlg.Control<QCheckBox>(ENABLED));
    EXPECT_TRUE(dlg.Control<QComboBox>(KIND));
    EXPECT_FALSE(dlg.Control<QComboBox>(KIND)->isEditable());
    // Labels share this ID, so it finds no control although the table has a row with it. An
    // unknown ID gives null as well.
    EXPECT_EQ(dlg.Control(IDC_STATIC), nullptr);
    EXPECT_EQ(dlg.Control(4711), nullptr);
    // The label counts here too: all 15 rows become controls.
    EXPECT_EQ(controls.All().size(), std::size(items));

    // x px = x * cx / 4, y px = y * cy / 8, from the font's average width and height
    const QFontMetrics metrics(CTemplateControls::TemplateFont(sampleTemplate));
    // Dividing the width of 52 letters by 26 gives twice the average; adding 1 and halving rounds
    // it. For 400 pixels: 400 / 26 is 15, and 16 / 2 is 8, where the exact average is 7.7.
    const int cx =
        (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 +
         1) /
        2;
    const int cy = metrics.height();
    ASSERT_GT(cx, 0);
    EXPECT_EQ(controls.ToPixelsX(40), 40 * cx / 4);
    EXPECT_EQ(controls.ToPixelsY(16), 2 * cy);
    EXPECT_EQ(dlg.Control(NAME)->geometry(),
              QRect(controls.ToPixelsX(40), controls.ToPixelsY(7), controls.ToPixelsX(100),
                    controls.ToPixelsY(12)));
    EXPECT_EQ(dlg.size(), controls.ClientSize());

    QWidget* note = dlg.Control(NOTE);
    // isVisible could not tell this, being false for the controls of any dialog not yet shown.
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(note->isEnabled());
}

TEST(TemplateDialog, HasACloseButtonOnlyAndTheApplicationTitleWhenItsOwnIsEmpty) {
    CSampleDlg dlg;
    const Qt::WindowFlags flags = dlg.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    CPrompt::SetApplicationTitle("Domvik");
    static constexpr DlgTemplate untitled{901, "", 207, 110, items};
    CTemplateDialog box(untitled);
    EXPECT_EQ(box.windowTitle(), "Domvik");
}

TEST(TemplateDialog, RadioGroupsAreExclusiveEachOnItsOwn) {
    CSampleDlg dlg;
    dlg.Control<QRadioButton>(SIZE_M)->click();
    // Clicked between two buttons of the other group, this one has to stay checked. Were the five
    // buttons one group, the click on SIZE_L would clear it.
    dlg.Control<QRadioButton>(SIDE_B)->click();
    dlg.Control<QRadioButton>(SIZE_L)->click();
    EXPECT_FALSE(dlg.Control<QRadioButton>(SIZE_M)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(SIZE_L)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(SIDE_B)->isChecked());
}

TEST(TemplateDialog, DataExchangeShowsFieldsAndTakesEditsBack) {
    CSampleDlg dlg;
    ASSERT_TRUE(dlg.UpdateData(false));
    EXPECT_EQ(TextOf(dlg, NAME), "house");
    EXPECT_EQ(TextOf(dlg, COUNT), "3");
    EXPECT_EQ(TextOf(dlg, RATE), "0.125");
    EXPECT_TRUE(dlg.Control<QCheckBox>(ENABLED)->isChecked());
    EXPECT_TRUE(dlg.Control<QRadioButton>(SIZE_M)->isChecked());
    EXPECT_FALSE(dlg.Control<QRadioButton>(SIDE_A)->isChecked());
    EXPECT_FALSE(dlg.Control<QRadioButton>(SIDE_B)->isChecked());
    EXPECT_EQ(dlg.Control<QComboBox>(KIND)->currentText(), "three");

    // Every control gets a value other than its field's, so a field that was not taken back shows.
    // Blanks around a number are accepted, as is an exponent: 2.5e3 is exactly 2500, so the
    // doubles can be compared directly.
    dlg.Control<QLineEdit>(NAME)->setText("barn");
    dlg.Control<QLineEdit>(COUNT)->setText(" -12 ");
    dlg.Control<QLineEdit>(RATE)->setText("2.5e3");
    dlg.Control<QCheckBox>(ENABLED)->setChecked(false);
    dlg.Control<QRadioButton>(SIZE_S)->click();
    dlg.Control<QRadioButton>(SIDE_B)->click();
    dlg.Control<QComboBox>(KIND)->setCurrentIndex(0);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.name, "barn");
    EXPECT_EQ(dlg.count, -12);
    EXPECT_EQ(dlg.rate, 2500);
    EXPECT_FALSE(dlg.enabled);
    EXPECT_EQ(dlg.sizeChoice, 0);
    EXPECT_EQ(dlg.side, 1);
    EXPECT_EQ(dlg.kind, 0);

    // A radio group can be cleared again.
    dlg.sizeChoice = -1;
    // Qt keeps the checked button of an exclusive group checked when it is merely told to uncheck,
    // so the exchange has to do more than that for -1.
    ASSERT_TRUE(dlg.UpdateData(false));
    EXPECT_FALSE(dlg.Control<QRadioButton>(SIZE_S)->isChecked());
}

TEST(TemplateDialog, ReadOnlyEditsShowTheFaceColourAndShownTextsTheirStart) {
    CSampleDlg dlg;
    // The colours to compare with come from the application's palette for this kind of widget, as
    // the control's own may already be changed.
    const QPalette normal = QApplication::palette(dlg.Control(NAME));
    const auto background = [&](int id) {
        return dlg.Control(id)->palette().color(QPalette::Base);
    };
    EXPECT_EQ(background(CODE), normal.color(QPalette::Window));
    EXPECT_EQ(background(NAME), normal.color(QPalette::Base));
    // The colour has to follow the property when it changes at run time, in both directions, and
    // not just the style in the table.
    dlg.Control<QLineEdit>(NAME)->setReadOnly(true);
    dlg.Control<QLineEdit>(CODE)->setReadOnly(false);
    EXPECT_EQ(background(NAME), normal.color(QPalette::Window));
    EXPECT_EQ(background(CODE), normal.color(QPalette::Base));
    // A disabled edit takes no typing either.
    EXPECT_EQ(dlg.Control(CODE)->palette().color(QPalette::Disabled, QPalette::Base),
              normal.color(QPalette::Window));

    dlg.name = std::string(200, 'x') + "end";
    ASSERT_TRUE(dlg.UpdateData(false));
    // Setting a text leaves Qt's cursor at its end, and a long text would then show its last
    // letters.
    EXPECT_EQ(dlg.Control<QLineEdit>(NAME)->cursorPosition(), 0);
}

TEST(TemplateDialog, NumbersAreReadWholeOrRefused) {
    struct Case {
        const char* text;
        bool wholeOk;
        bool decimalOk;
    };
    // The flags tell whether the text is accepted for a long and for a double. The 20-digit number
    // is too large for a long but not for a double; inf and nan are refused for both.
    const Case cases[] = {
        {"42", true, true},      {" +7 ", true, true},
        {"-0", true, true},      {"1.5", false, true},
        {"-.5", false, true},    {"1e-2", false, true},
        {"", false, false},      {"  ", false, false},
        {"12abc", false, false}, {"abc", false, false},
        {"1 2", false, false},   {"--1", false, false},
        {"+-1", false, false},   {"inf", false, false},
        {"nan", false, false},   {"99999999999999999999", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CSampleDlg dlg;
        dlg.Control<QLineEdit>(COUNT)->setText(c.text);
        // The other edit holds a valid 1, so only the text under test can be refused. The second
        // half swaps the two.
        dlg.Control<QLineEdit>(RATE)->setText("1");
        {
            // An answer is queued just for the refusals. The block ends this answerer before the
            // second one is made, so each half reads its own first message.
            ScriptedAnswerer answers;
            if (!c.wholeOk)
                answers.Message(IDOK);
            EXPECT_EQ(dlg.UpdateData(true), c.wholeOk);
            if (!c.wholeOk) {
                EXPECT_EQ(answers.messages.at(0).text, "Please enter an integer.");
            }
        }
        dlg.Control<QLineEdit>(COUNT)->setText("1");
        dlg.Control<QLineEdit>(RATE)->setText(c.text);
        ScriptedAnswerer answers;
        if (!c.decimalOk)
            answers.Message(IDOK);
        EXPECT_EQ(dlg.UpdateData(true), c.decimalOk);
        if (!c.decimalOk) {
            EXPECT_EQ(answers.messages.at(0).text, "Please enter a number.");
        }
    }
}

TEST(TemplateDialog, RefusedNumberKeepsTheDialogOpenUntilCorrected) {
    CSampleDlg dlg;
    ScriptedAnswerer answers;
    // The callback runs later, inside DoModal. The first OK finds "abc" and raises the message,
    // which takes the answer queued after the callback; the second OK finds 7.25 and ends the
    // dialog.
    answers
        .Dialog([&](QDialog&) {
            dlg.show();
            dlg.Control<QLineEdit>(RATE)->setText("abc");
            dlg.Control<QPushButton>(IDOK)->click();
            EXPECT_TRUE(dlg.isVisible()) << "a refused number must not end the dialog";
            // The focus goes to the edit that was refused, so the user can correct it at once.
            EXPECT_EQ(dlg.focusWidget(), dlg.Control(RATE));
            dlg.Control<QLineEdit>(RATE)->setText("7.25");
            dlg.Control<QPushButton>(IDOK)->click();
        })
        .Message(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
    EXPECT_EQ(answers.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dlg.rate, 7.25);
    EXPECT_EQ(answers.dialogTitles, std::vector<std::string>{"Sample"});
}

TEST(TemplateDialog, CancelEscapeAndCloseBoxEndWithCancelAndKeepTheFields) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        CSampleDlg dlg;
        ScriptedAnswerer answers;
        answers.Dialog([&](QDialog&) {
            dlg.show();
            // The text stands in the edit only. None of the three ways out takes the edits back,
            // so name is still "house" at the end.
            dlg.Control<QLineEdit>(NAME)->setText("changed");
            if (way == 0)
                dlg.Control<QPushButton>(IDCANCEL)->click();
            else if (way == 1)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                dlg.close();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.name, "house");
    }
}
