#include "house/house_form_fixture.h"
#include "resources/input_view_template.h"
#include "resources/yes_no_dlg_template.h"
#include "results/input_list_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The form on a shown, active frame, so that the focus moves as the user moves it.
struct HouseEdits : HouseFormFixture {
    HouseEdits() {
        frame->show();
        QApplication::setActiveWindow(frame.get());
        Focus(windowRows[0].area);
    }
    void Focus(int id) {
        form.Control(id)->setFocus();
        QCoreApplication::processEvents();
    }
    void Type(int id, const char* text) {
        Focus(id);
        QTest::keyClicks(form.Control(id), text);
    }
    std::string Edit(int id) const { return TextOf(form, id); }
    bool ReadOnly(int id) const { return form.Control<QLineEdit>(id)->isReadOnly(); }
    void Pick(int listId, int index) {
        form.Control<QComboBox>(listId)->setCurrentIndex(index);
        Q_EMIT form.Control<QComboBox>(listId)->activated(index);
    }
};

TEST_F(HouseEdits, DroppingTheResultsOrMarkingTheHouse) {
    struct Case {
        const char* name;
        std::function<void(HouseEdits&)> act;
        bool drops;
        bool marks;
    };
    const WindowRowIds& east = windowRows[1];
    const Case cases[] = {
        {"tabbing through unchanged edits",
         [&](HouseEdits& t) {
             t.Focus(east.area);
             t.Focus(east.uFactor);
             t.Focus(1067);
         },
         false, false},
        {"typing an area, then leaving",
         [&](HouseEdits& t) {
             t.Type(east.area, "1");
             t.Focus(east.uFactor);
         },
         true, true},
        {"a floor-area keystroke", [](HouseEdits& t) { t.Type(1067, "1"); }, true, true},
        {"a solar gain pick", [](HouseEdits& t) { t.Pick(windowRows[4].solarGain, 2); }, true,
         true},
        {"the name", [](HouseEdits& t) { t.Type(1206, "x"); }, false, true},
        {"the description", [](HouseEdits& t) { t.Type(1066, "x"); }, false, true},
        {"a rate", [](HouseEdits& t) { t.Type(1205, "5"); }, false, true},
        {"the lock box",
         [](HouseEdits& t) { QTest::mouseClick(t.form.Control(1196), Qt::LeftButton); }, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Focus(windowRows[0].area);
        const CCalcResults* before = form.calcResults.get();
        ASSERT_FALSE(form.recordModified);
        c.act(*this);
        Focus(windowRows[0].area);
        EXPECT_EQ(form.calcResults.get() != before, c.drops);
        EXPECT_EQ(form.recordModified, c.marks);
    }
}

TEST_F(HouseEdits, ARefusedValueKeepsTheFlagsForTheNextLeave) {
    const WindowRowIds& east = windowRows[1];
    form.Control<QCheckBox>(1196)->setChecked(false);
    form.ApplyWindowLock();
    form.ApplyTypeReadOnly();
    Type(windowRows[4].uFactor, "x");
    answers.Message(IDOK);
    const CCalcResults* before = form.calcResults.get();
    Focus(east.area);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Please enter a number.");
    EXPECT_TRUE(form.valueEdited);
    EXPECT_EQ(form.calcResults.get(), before);
    SetText(windowRows[4].uFactor, "0.5");
    Focus(east.uFactor);
    EXPECT_FALSE(form.valueEdited);
    EXPECT_NE(form.calcResults.get(), before);
}

TEST_F(HouseEdits, WindowTypePicks) {
    const WindowRowIds& north = windowRows[0];
    const WindowRowIds& skylight = windowRows[4];
    // "User defined" keeps the values and makes them editable.
    Pick(north.typeList, 0);
    EXPECT_EQ(Edit(north.uFactor), "0.299");
    EXPECT_FALSE(ReadOnly(north.uFactor));
    // A library window shows its values with 2 decimals, read-only; the lock copies them.
    auto* list = form.Control<QComboBox>(north.typeList);
    Pick(north.typeList, list->findText("13:", Qt::MatchStartsWith));
    const std::string u = Edit(north.uFactor);
    EXPECT_EQ(u.substr(u.find('.') + 1).size(), 2u);
    EXPECT_TRUE(ReadOnly(north.uFactor));
    EXPECT_TRUE(ReadOnly(north.shgc));
    for (size_t o = 1; o <= 3; ++o)
        EXPECT_EQ(Edit(windowRows[o].uFactor), u);
    // The Skylight shows its own library window's values.
    auto* skylightList = form.Control<QComboBox>(skylight.typeList);
    Pick(skylight.typeList, skylightList->findText("36:", Qt::MatchStartsWith));
    EXPECT_NE(Edit(skylight.uFactor), u);
    EXPECT_TRUE(ReadOnly(skylight.uFactor));
}

TEST_F(HouseEdits, TheLockFollowsNorth) {
    // Typing a North U-factor changes East, South and West at once, never the Skylight.
    const std::string skylight = Edit(windowRows[4].uFactor);
    Pick(windowRows[0].typeList, 0);
    Type(windowRows[0].uFactor, "9");
    for (size_t o = 1; o <= 3; ++o)
        EXPECT_EQ(Edit(windowRows[o].uFactor), Edit(windowRows[0].uFactor));
    EXPECT_EQ(Edit(windowRows[4].uFactor), skylight);

    // Ticking with unequal areas asks; No copies everything but the areas, Yes the areas too.
    auto* lock = form.Control<QCheckBox>(1196);
    for (int answer : {IDNO, IDYES}) {
        lock->setChecked(false);
        SetText(windowRows[1].area, "7");
        answers.Press(answer == IDYES ? IDOK : IDC_YES_NO_NO);
        QTest::mouseClick(lock, Qt::LeftButton);
        EXPECT_EQ(Edit(windowRows[1].area), answer == IDYES ? Edit(windowRows[0].area) : "7");
    }
    // Unticking re-enables the rows.
    QTest::mouseClick(lock, Qt::LeftButton);
    EXPECT_TRUE(form.Control(windowRows[1].typeList)->isEnabled());
}

TEST_F(HouseEdits, TypedRatesAgainstTheLibraryRate) {
    // Illinois gas: 1.25.
    struct Case {
        const char* typed;
        bool keepsLibrary;
    };
    const Case cases[] = {{"1.25", true}, {"1.2500", true}, {"1.2", false}, {"1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Restart();
        SetText(1205, c.typed);
        EXPECT_EQ(Selected(1143), c.keepsLibrary ? "Illinois" : "User defined");
        EXPECT_EQ(form.houseRecordset->GasCostID, c.keepsLibrary ? 8 : -1);
        EXPECT_TRUE(form.recordModified);
    }
}

TEST_F(HouseEdits, EnterMovesTheFocusOn) {
    Focus(windowRows[0].area);
    QTest::keyClick(form.Control(windowRows[0].area), Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), form.Control(windowRows[0].area));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(HouseEdits, ListViewAsksAndGoesBack) {
    Type(1206, "x");
    answers.Message(IDCANCEL);
    form.OnButtonListView();
    EXPECT_EQ(Active(), &form);
    answers.Message(IDNO);
    form.OnButtonListView();
    auto* list = dynamic_cast<CInputListView*>(Active());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->startIdText, "1");
}

} // namespace
