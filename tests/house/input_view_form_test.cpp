/*
 * Tests the house form in two suites that share one fixture under different names. The template
 * suite checks the controls, their layout and the pages of the results sheet; the exchange suite
 * checks UpdateData, which reads the edits into members when given true and shows the members in
 * the edits when given false. Tests work on the form through its control IDs and on its inner
 * state through the probe, and values kept by orientation run North, East, South, West, Skylight.
 */
#include "house/house_form_fixture.h"
#include "resources/input_view_template.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

using HouseFormTemplate = HouseFormFixture;

// Push buttons, check boxes and radio buttons all come under QAbstractButton. Lists and edits have
// no caption and give an empty string, so an empty expected text says nothing about their content.
std::string ShownText(QWidget* control) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text().toStdString();
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title().toStdString();
    return {};
}

TEST_F(HouseFormTemplate, EveryControlHasItsClassTextAndVisibility) {
    struct Expected {
        int id;
        const char* className;
        const char* text;
        bool hidden = false;
    };
    // Not const, because the controls of the window rows are appended below.
    std::vector<Expected> expected = {
        {1163, "QPushButton", "&List View"},
        {1012, "QComboBox", ""},
        {1206, "QLineEdit", ""},
        {1005, "QComboBox", ""},
        {1011, "QComboBox", ""},
        {1010, "QComboBox", ""},
        {1067, "QLineEdit", ""},
        {1209, "QLabel", "ft2"},
        {1014, "QComboBox", ""},
        {1009, "QComboBox", ""},
        {1251, "QPushButton", "Set to Defaults"},
        {1142, "QComboBox", ""},
        {1204, "QLineEdit", ""},
        {1143, "QComboBox", ""},
        {1205, "QLineEdit", ""},
        {1066, "QPlainTextEdit", ""},
        {1038, "QLabel", "Area"},
        {1042, "QLabel", "ft2"},
        {1045, "QLabel", "Btu/h-ft2-F"},
        {1047, "QLabel", "cfm/ft2"},
        {1196, "QCheckBox", "East, South and West windows are the same type as North"},
        {1070, "QLineEdit", ""},
        {1040, "QLabel", "ft2"},
        {1252, "QLabel", "(18% of floor area)"},
        {1069, "QGroupBox", "Results"},
        {1242, "QLabel", "*Results are based on a non-standard DOE-2 template file"},
        {1193, "QRadioButton", "V5 Database", true},
        {1194, "QRadioButton", "User Input", true},
        {1195, "QLineEdit", "", true},
        {1004, "QPushButton", "&Browse", true},
        {1249, "QPushButton", "onEnter", true},
    };
    // Each window row adds seven controls: the type list, its pick button, four number edits and
    // the solar gain list.
    for (const WindowRowIds& row : windowRows) {
        expected.push_back({row.typeList, "QComboBox", ""});
        expected.push_back({row.pickButton, "QPushButton", ">>"});
        for (int id : {row.area, row.uFactor, row.shgc, row.airLeakage})
            expected.push_back({id, "QLineEdit", ""});
        expected.push_back({row.solarGain, "QComboBox", ""});
    }
    // The template as built, before a house is shown on it.
    CTemplateForm bare(inputViewForm);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.id);
        QWidget* control = bare.Control(e.id);
        // Stops at a missing control, since the following checks dereference it.
        ASSERT_TRUE(control);
        // The name of the actual class, so a subclass with a meta-object of its own would not
        // pass.
        EXPECT_STREQ(control->metaObject()->className(), e.className);
        EXPECT_EQ(ShownText(control), e.text);
        // isHidden rather than isVisible: on a form that was never shown no control is visible,
        // but only those hidden explicitly are hidden.
        EXPECT_EQ(control->isHidden(), e.hidden);
        // Lists may only be picked from; free typing would let in text that is not one of their
        // entries.
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            EXPECT_FALSE(list->isEditable());
        }
    }
    // Button 1249 is the default button even though it is hidden.
    EXPECT_TRUE(bare.Control<QPushButton>(1249)->isDefault());
    EXPECT_TRUE(bare.Control<QLineEdit>(1070)->isReadOnly());

    // The labels, headings and group captions of the form.
    std::set<std::string> shown;
    // These texts are looked up by content rather than by ID. The set keeps a repeated text once,
    // so this shows that a text is present, not how often.
    for (const CTemplateControls::Control& control : bare.Controls().All())
        if (!control.widget->isHidden())
            shown.insert(ShownText(control.widget));
    for (const char* text : {"House Data",
                             "ID#",
                             "Name",
                             "Location",
                             "House Type",
                             "HVAC System Type",
                             "Floor Area",
                             "Envelope Package",
                             "Foundation Type",
                             "Electric Cost",
                             "$/kWh",
                             "Gas Cost",
                             "$/Therm",
                             "Description",
                             "Window Data",
                             "Window Type",
                             "U-factor",
                             "SHGC",
                             "Air Leakage",
                             "Solar Gain Reduction",
                             "North",
                             "East",
                             "South",
                             "West",
                             "Skylight",
                             "Total Window Area"})
        EXPECT_TRUE(shown.count(text)) << text;
}

TEST_F(HouseFormTemplate, WindowEditsAreOneLineAndRightAligned) {
    for (const WindowRowIds& row : windowRows)
        for (int id : {row.area, row.uFactor, row.shgc, row.airLeakage}) {
            auto* edit = form.Control<QLineEdit>(id);
            ASSERT_TRUE(edit) << id;
            // The alignment also carries a vertical flag, so the right-align bit is tested alone
            // instead of comparing the whole value.
            EXPECT_TRUE(edit->alignment() & Qt::AlignRight) << id;
        }
}

TEST_F(HouseFormTemplate, SheetHoldsTheFourPagesOverTheResultsBox) {
    QTabWidget& sheet = *inside.resultsSheet;
    ASSERT_EQ(sheet.count(), 4);
    EXPECT_EQ(sheet.tabText(0), "Whole House");
    EXPECT_EQ(sheet.tabText(1), "Window Annual Energy");
    EXPECT_EQ(sheet.tabText(2), "Window Energy Cost");
    EXPECT_EQ(sheet.tabText(3), "Window Peak Energy");
    EXPECT_EQ(sheet.widget(0), &inside.wholeHousePage);
    EXPECT_EQ(sheet.widget(3), &inside.peakEnergyPage);

    form.resize(form.width() + 50, form.height() + 30);
    // Called directly with the new size, so the check does not depend on a resize event being
    // delivered.
    inside.OnSize(0, form.width(), form.height());
    const QRect box = form.Control(1069)->geometry();
    // The sheet starts at the results box's top left corner and is 20 pixels larger each way: over
    // a box of 300 by 200 it would measure 320 by 220.
    EXPECT_EQ(sheet.geometry(), QRect(box.topLeft(), box.size() + QSize(20, 20)));
}

TEST_F(HouseFormTemplate, WindowPagesAreAddedOnceAndRemoved) {
    QTabWidget& sheet = *inside.resultsSheet;
    // Both steps must bear repeating: a second removal leaves the whole-house page in place, and a
    // second adding must not make seven pages out of four.
    inside.RemoveWindowPages();
    inside.RemoveWindowPages();
    ASSERT_EQ(sheet.count(), 1);
    EXPECT_EQ(sheet.widget(0), &inside.wholeHousePage);
    inside.AddWindowPages();
    inside.AddWindowPages();
    ASSERT_EQ(sheet.count(), 4);
    // Pages come back in their original order behind the whole-house page.
    EXPECT_EQ(sheet.widget(1), &inside.annualEnergyPage);
    EXPECT_EQ(sheet.widget(2), &inside.energyCostPage);
    EXPECT_EQ(sheet.widget(3), &inside.peakEnergyPage);
}

// The form goes with its pages, whichever of them sit in the sheet (a leak or a double delete
// shows under the sanitizers).
TEST_F(HouseFormTemplate, FormDestroysItsSheetAndPages) {
    // With the window pages out of the sheet, they are no longer destroyed merely because the
    // sheet is.
    inside.RemoveWindowPages();
    frame->ShowWindowLibrary({});
    frame->OnLibrariesHouse();
    // Carries out the pending deletions now, so that the old form's destruction happens inside
    // this test.
    RunDeferredDeletes();
    // The fixture's form and probe belong to the form that was replaced, so the new one is looked
    // up and given a probe of its own.
    auto* house = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(house);
    EXPECT_EQ(CInputViewProbe(*house).resultsSheet->count(), 4);
}

using HouseFormExchange = HouseFormFixture;

TEST_F(HouseFormExchange, RefusedWestShgcStopsTheExchangeThere) {
    // Visited in the exchange's order: U-factors and SHGCs North, South, East, West, Skylight,
    // air leakages North, Skylight, East, West, South.
    for (size_t o = 0; o < 5; ++o) {
        // Each field gets a value of its own, so a mix-up of orientations would show: East, index
        // 1, has U-factor 1.5, SHGC 0.2 and air leakage 0.02.
        SetText(windowRows[o].uFactor, std::to_string(o) + ".5");
        SetText(windowRows[o].shgc, "0." + std::to_string(o + 1));
        SetText(windowRows[o].airLeakage, "0.0" + std::to_string(o + 1));
    }
    // A decimal comma is not accepted as a number.
    SetText(windowRows[3].shgc, "0,4");
    SetText(1195, "side.mdb");
    SetText(1205, "1.25");
    SetText(1204, "0.15");
    // Known starting values, different from the edits, tell a member that was left alone from one
    // that was read.
    inside.windowSHGC = {};
    inside.windowAirLeakage = {0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
    inside.sideDatabasePath = "";
    inside.gasRate = 0;
    inside.electricRate = 0;
    answers.Message(IDOK);

    EXPECT_FALSE(form.UpdateData(true));

    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
    // The focus goes to the refused edit, West's SHGC, so the user can correct it.
    EXPECT_EQ(form.focusWidget(), form.Control(1052));
    // All U-factors are read before the first SHGC. What was read before the refusal stays in the
    // members; nothing is rolled back.
    EXPECT_EQ(inside.windowU, (std::array<float, 5>{0.5f, 1.5f, 2.5f, 3.5f, 4.5f}));
    // North, South and East came before West; the Skylight and everything after kept theirs.
    EXPECT_EQ(inside.windowSHGC, (std::array<float, 5>{0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
    EXPECT_EQ(inside.windowAirLeakage, (std::array<float, 5>{0.3f, 0.3f, 0.3f, 0.3f, 0.3f}));
    EXPECT_EQ(inside.sideDatabasePath, "");
    EXPECT_EQ(inside.gasRate, 0.0f);
    EXPECT_EQ(inside.electricRate, 0.0f);

    // With the one field corrected, the same edits pass and the members that were not reached are
    // now read.
    SetText(windowRows[3].shgc, "0.4");
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_EQ(inside.windowSHGC, (std::array<float, 5>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
    EXPECT_EQ(inside.windowAirLeakage, (std::array<float, 5>{0.01f, 0.02f, 0.03f, 0.04f, 0.05f}));
    EXPECT_EQ(inside.sideDatabasePath, "side.mdb");
    EXPECT_EQ(inside.gasRate, 1.25f);
    EXPECT_EQ(inside.electricRate, 0.15f);
}

TEST_F(HouseFormExchange, MembersAreShownByOrientation) {
    inside.windowU = {1, 2, 3, 4, 5};
    inside.windowSHGC = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
    inside.windowAirLeakage = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f};
    inside.gasRate = 1.25f;
    // More digits than are shown: the edit gets six significant ones, 0.123457.
    inside.electricRate = 0.123456789f;
    ASSERT_TRUE(form.UpdateData(false));
    for (size_t o = 0; o < 5; ++o) {
        SCOPED_TRACE(orientationNames[o]);
        // Whole numbers appear without a decimal point, so 1 is shown as "1".
        EXPECT_EQ(TextOf(form, windowRows[o].uFactor), std::to_string(o + 1));
        EXPECT_EQ(TextOf(form, windowRows[o].shgc), "0." + std::to_string(o + 1));
        EXPECT_EQ(TextOf(form, windowRows[o].airLeakage), "0.0" + std::to_string(o + 1));
    }
    EXPECT_EQ(TextOf(form, 1205), "1.25");
    EXPECT_EQ(TextOf(form, 1204), "0.123457");
}

TEST_F(HouseFormExchange, WindowEditsNotifyOnTypingOnly) {
    SetText(windowRows[1].area, "12");
    SetText(windowRows[0].area, "12");
    // Text set by code leaves the flags alone, even in the North area edit.
    EXPECT_FALSE(inside.valueEdited);
    // An edit other than North's area is typed in first, to show that it sets the general flag but
    // not the North one.
    QTest::keyClicks(form.Control(windowRows[4].airLeakage), "5");
    EXPECT_TRUE(inside.valueEdited);
    EXPECT_FALSE(inside.northAreaEdited);
    QTest::keyClicks(form.Control(windowRows[0].area), "5");
    EXPECT_TRUE(inside.northAreaEdited);
}

// Setting the edits must not look like typing. Otherwise merely showing a house would mark it as
// modified and bring up the question about saving.
TEST_F(HouseFormExchange, NoHandlerRunsDuringTheExchange) {
    inside.windowU = {1, 2, 3, 4, 5};
    ASSERT_TRUE(form.UpdateData(false));
    ASSERT_TRUE(form.UpdateData(true));
    EXPECT_FALSE(inside.valueEdited);
    EXPECT_FALSE(inside.northAreaEdited);
    EXPECT_FALSE(form.recordModified);
}

} // namespace
