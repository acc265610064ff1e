/*
 * Checks how a form built from a template tells the user's actions from the program's, where Enter
 * and Tab go, and how the exchange treats texts that an edit cannot show whole. The fixture shows
 * a form whose handlers count their calls by control ID. Tests either set controls directly, as
 * the program would, or send keys and clicks through Qt, as the user would, and then read the
 * counts. A control gets the focus before keys are sent to it.
 */
#include "platform/data_exchange.h"
#include "platform/db_exception.h"
#include "platform/template_form.h"
#include "support/scripted_answerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

enum { NAME = 100, NOTES, LOCATION, TYPE, FOUNDATION, DEFAULTS, HEATED };

// The combo boxes differ on purpose: LOCATION is a sorted list, TYPE an unsorted one, and
// FOUNDATION, without DropDownList, is sorted and can be typed into.
constexpr DlgItem items[] = {
    {NAME, DlgClass::Edit, "", 7, 7, 100, 12},
    {NOTES, DlgClass::Edit, "", 7, 22, 100, 30, DlgStyle::Multiline},
    {LOCATION, DlgClass::ComboBox, "", 7, 55, 100, 60, DlgStyle::DropDownList | DlgStyle::Sorted},
    {TYPE, DlgClass::ComboBox, "", 7, 70, 100, 60, DlgStyle::DropDownList},
    {FOUNDATION, DlgClass::ComboBox, "", 7, 85, 100, 60, DlgStyle::Sorted},
    {DEFAULTS, DlgClass::PushButton, "Set to Defaults", 120, 7, 60, 14},
    {HEATED, DlgClass::CheckBox, "Heated", 120, 25, 60, 10},
};
constexpr DlgTemplate formTemplate{901, "", 200, 110, items};

// A form that counts the notifications of its controls, by control ID.
class CCountingForm : public CTemplateForm {
public:
    CCountingForm() : CTemplateForm(formTemplate) {
        ConnectEditChange(NAME, Counter(NAME));
        ConnectEditChange(NOTES, Counter(NOTES));
        ConnectSelChange(LOCATION, Counter(LOCATION));
        ConnectEditChange(FOUNDATION, Counter(FOUNDATION));
        ConnectClicked(DEFAULTS, [this] {
            // Counted before the throw, so a press that fails is in the count too.
            ++counts[DEFAULTS];
            if (failing)
                throw CDbException("no such table: DOMVIK_Package", 1);
        });
        ConnectClicked(HEATED, Counter(HEATED));
        SetEnterHandler([this] { ++enters; });
        // Added after the handlers are connected. Qt makes the first item current by itself, and
        // that must not count as a selection by the user.
        Control<QComboBox>(LOCATION)->addItems({"Boston", "Miami"});
    }

    std::function<void()> Counter(int id) {
        // The ID is copied into the handler, which outlives this call.
        return [this, id] { ++counts[id]; };
    }

    // An entry appears with the first call of its handler, so an empty map means that none has
    // run.
    std::map<int, int> counts;
    int enters = 0;
    bool failing = false;
    std::string name = "Sample House";
    int location = 1;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        dx.Text(NAME, name);
        dx.ComboIndex(LOCATION, location);
    }
};

// A shown, active form, so that keys reach the focused control.
struct TemplateWindow : ::testing::Test {
    TemplateWindow() {
        form.show();
        form.activateWindow();
        // The wait lasts a second at most, and its result is not required: the tests run even if
        // the window does not become active.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&form, 1000);
    }
    template <class T> T* Get(int id) { return form.Control<T>(id); }
    QStringList Items(int id) {
        QStringList texts;
        for (int i = 0; i < Get<QComboBox>(id)->count(); ++i)
            texts << Get<QComboBox>(id)->itemText(i);
        return texts;
    }

    CCountingForm form;
};

// The ID belongs to the control, not to its widget's name; a widget of its own has none.
TEST_F(TemplateWindow, EachControlAnswersItsOwnId) {
    for (const DlgItem& item : items) {
        form.Control(item.id)->setObjectName("renamed");
        EXPECT_EQ(form.ControlId(form.Control(item.id)), item.id);
    }
    // A widget inside the form but not from its table, named "100" like the ID of NAME. A search
    // by object name would take it for that control.
    QWidget other(&form);
    other.setObjectName(QString::number(NAME));
    EXPECT_EQ(form.ControlId(&other), IDC_STATIC);
    EXPECT_EQ(form.ControlId(nullptr), IDC_STATIC);
}

TEST_F(TemplateWindow, ASortedComboBoxSortsWhatTheProgramAddsWithoutRegardToCase) {
    struct Case {
        int id;
        QStringList expected;
    };
    // LOCATION already holds Boston and Miami, so the new items go between them: "b" comes before
    // "Boston", its longer neighbour. TYPE is not sorted and keeps the order of adding.
    for (const Case& c : {Case{LOCATION, {"A", "b", "Boston", "c", "Miami"}},
                          Case{FOUNDATION, {"A", "b", "c"}}, Case{TYPE, {"b", "A", "c"}}}) {
        SCOPED_TRACE(c.id);
        auto* combo = Get<QComboBox>(c.id);
        combo->setCurrentIndex(-1);
        combo->addItem("b");
        combo->addItem("A");
        combo->addItems({"c"});
        EXPECT_EQ(Items(c.id), c.expected);
    }
    // The current item stays current while others are added before it.
    auto* location = Get<QComboBox>(LOCATION);
    location->setCurrentIndex(location->findText("c"));
    // Albany goes in behind A and moves "c" from index 3 to 4, so the current index has to move
    // with it.
    location->addItem("Albany");
    EXPECT_EQ(location->currentText(), "c");
}

TEST_F(TemplateWindow, OnlyTheUsersActionsRaiseChangeHandlers) {
    // The exchange and the five direct changes below are the program's doing. Each handler
    // connected to these controls has to stay silent.
    form.UpdateData(false);
    Get<QLineEdit>(NAME)->setText("set");
    Get<QPlainTextEdit>(NOTES)->setPlainText("set");
    Get<QComboBox>(LOCATION)->setCurrentIndex(0);
    Get<QComboBox>(FOUNDATION)->setEditText("set");
    Get<QCheckBox>(HEATED)->setChecked(true);
    EXPECT_TRUE(form.counts.empty());

    Get<QLineEdit>(NAME)->setFocus();
    QTest::keyClicks(Get<QLineEdit>(NAME), "ab");
    Get<QPlainTextEdit>(NOTES)->setFocus();
    QTest::keyClicks(Get<QPlainTextEdit>(NOTES), "x");
    Get<QComboBox>(LOCATION)->setFocus();
    // The program left the list at Boston, index 0, so one step down selects Miami.
    QTest::keyClick(Get<QComboBox>(LOCATION), Qt::Key_Down);
    Get<QComboBox>(FOUNDATION)->setFocus();
    QTest::keyClicks(Get<QComboBox>(FOUNDATION)->lineEdit(), "s");
    QTest::mouseClick(Get<QCheckBox>(HEATED), Qt::LeftButton);
    EXPECT_EQ(
        form.counts,
        (std::map<int, int>{{NAME, 2}, {NOTES, 1}, {LOCATION, 1}, {FOUNDATION, 1}, {HEATED, 1}}));
    EXPECT_EQ(Get<QComboBox>(LOCATION)->currentText(), "Miami");
}

TEST_F(TemplateWindow, TheTextChangedHandlerRunsWhenTheProgramSetsTextButNotInTheExchange) {
    int changes = 0;
    // Unlike the handlers of ConnectEditChange, this one also hears texts the program sets. The
    // exchange is the exception: it fills the empty edit with "Sample House" and the count stays
    // 0.
    form.ConnectTextChanged(NAME, [&] { ++changes; });
    form.UpdateData(false);
    EXPECT_EQ(Get<QLineEdit>(NAME)->text(), "Sample House");
    EXPECT_EQ(changes, 0);
    Get<QLineEdit>(NAME)->setText("Program");
    EXPECT_EQ(changes, 1);
    Get<QLineEdit>(NAME)->setFocus();
    QTest::keyClick(Get<QLineEdit>(NAME), Qt::Key_X);
    EXPECT_EQ(changes, 2);
}

// An edit shows a stored text with a line break up to the break; the exchange gives the text
// back whole while the edit shows that, and the user's text once it was changed.
TEST_F(TemplateWindow, AStoredTextWithALineBreakComesBackWholeUntilTheUserChangesIt) {
    auto* name = Get<QLineEdit>(NAME);
    form.name = "Phoenix\nTwo-Story";
    form.UpdateData(false);
    EXPECT_EQ(name->text(), "Phoenix");
    // Emptied first, so the whole text below can only come from the exchange.
    form.name.clear();
    form.UpdateData(true);
    EXPECT_EQ(form.name, "Phoenix\nTwo-Story");
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, "X");
    form.UpdateData(true);
    EXPECT_EQ(form.name, "PhoenixX");
    // The edit shows "Phoenix" again, so the stored text comes back with its second line. What
    // counts is the text shown, not whether the user ever typed.
    QTest::keyClick(name, Qt::Key_Backspace);
    form.UpdateData(true);
    EXPECT_EQ(form.name, "Phoenix\nTwo-Story");
}

// A record shown again with the text the edit shows (the saved one, read once the file is free)
// keeps what the user selected for the next edit, so that typing replaces it; another text shows
// from its start.
TEST_F(TemplateWindow, TheSameTextShownAgainKeepsTheUsersSelection) {
    auto* name = Get<QLineEdit>(NAME);
    form.UpdateData(false);
    name->setFocus();
    // The first round shows the form's starting text again, the second the "Lodge" that the first
    // round typed and took back.
    for (const char* typed : {"Lodge", "Cabin"}) {
        SCOPED_TRACE(typed);
        name->selectAll();
        form.UpdateData(false);
        EXPECT_EQ(name->selectedText(), QString::fromStdString(form.name));
        // The selection is still there, so the typing replaces the old text instead of adding to
        // it.
        QTest::keyClicks(name, typed);
        form.UpdateData(true);
        EXPECT_EQ(form.name, typed);
    }

    form.name = "Another House";
    form.UpdateData(false);
    EXPECT_FALSE(name->hasSelectedText());
    EXPECT_EQ(name->cursorPosition(), 0);
}

TEST_F(TemplateWindow, ADatabaseErrorInAButtonHandlerIsShownOnceAndTheFormGoesOn) {
    ScriptedAnswerer answers;
    answers.Message(IDOK);
    form.failing = true;
    // The handler throws while Qt delivers the click. The form has to catch that itself, as Qt
    // does not support exceptions passing through its event handling.
    QTest::mouseClick(Get<QPushButton>(DEFAULTS), Qt::LeftButton);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "no such table: DOMVIK_Package");
    form.failing = false;
    QTest::mouseClick(Get<QPushButton>(DEFAULTS), Qt::LeftButton);
    EXPECT_EQ(form.counts[DEFAULTS], 2);
}

TEST_F(TemplateWindow, EnterInAnEditOrListReachesTheFormsHandlerAndPressesAFocusedButton) {
    for (QWidget* control :
         {static_cast<QWidget*>(Get<QLineEdit>(NAME)), static_cast<QWidget*>(Get<QComboBox>(TYPE)),
          static_cast<QWidget*>(Get<QComboBox>(FOUNDATION)->lineEdit())}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
    }
    EXPECT_EQ(form.enters, 3);
    EXPECT_EQ(Get<QComboBox>(FOUNDATION)->count(), 0) << "Enter adds no item to the list";

    // A multi-line edit takes Enter as a new line.
    Get<QPlainTextEdit>(NOTES)->setFocus();
    QTest::keyClick(Get<QPlainTextEdit>(NOTES), Qt::Key_Enter);
    EXPECT_EQ(form.enters, 3);
    EXPECT_EQ(Get<QPlainTextEdit>(NOTES)->toPlainText(), "\n");

    // A push button with the focus takes either key as a press.
    Get<QPushButton>(DEFAULTS)->setFocus();
    // Return is the main key and Enter the one on the number pad; Qt reports them as different
    // keys, so both are tried. Each press runs the button's handler and leaves the form's count at
    // 3.
    QTest::keyClick(Get<QPushButton>(DEFAULTS), Qt::Key_Return);
    QTest::keyClick(Get<QPushButton>(DEFAULTS), Qt::Key_Enter);
    EXPECT_EQ(form.counts[DEFAULTS], 2);
    EXPECT_EQ(form.enters, 3);
}

TEST_F(TemplateWindow, TabInAMultiLineEditTypesNothing) {
    Get<QPlainTextEdit>(NOTES)->setFocus();
    // By default a QPlainTextEdit takes this key as a tab character; the form must not let it.
    QTest::keyClick(Get<QPlainTextEdit>(NOTES), Qt::Key_Tab);
    EXPECT_EQ(Get<QPlainTextEdit>(NOTES)->toPlainText(), "");
    EXPECT_EQ(form.counts[NOTES], 0) << "going through the form changes nothing";
}

} // namespace
