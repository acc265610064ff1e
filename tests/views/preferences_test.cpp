/*
 * Checks what the preferences dialog does to the settings, the unit system and the view behind it.
 * A test queues its answers first, because the dialog runs inside the call that opens it; the
 * queued handler then clicks the controls and closes the dialog. Afterwards the test compares the
 * stored settings, the status pane and the view's counts of saves and refreshes. The fixture sets
 * the same starting values before each test.
 */
#include "view_fixture.h"

#include "app/input_pref.h"
#include "resources/command_ids.h"
#include "resources/input_pref_template.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace {

struct Preferences : ViewFixture {
    // Initialised before the constructor body runs, so the view exists before the settings below
    // are given their starting values.
    CountingView* view = ShowCountingView();

    // Both boxes start clear and the two template paths differ, so a test can tell which path was
    // stored.
    Preferences() {
        unitSystem = 0;
        theSettings.windowAreaAsPercent = false;
        theSettings.standardTemplatePath = "/templates/standard.inp";
        theSettings.customTemplatePath = "/templates/custom.inp";
        theSettings.useCustomTemplate = false;
        theSettings.windowDataPath = "/data/windows.dat";
        theSettings.useGTCModel = false;
    }
    // Answers the dialog: clicks the controls, then OK.
    void AnswerDialog(
        std::vector<int> clicks, std::function<void(CInputPref&)> check = [](CInputPref&) {}) {
        // Captures by value, since the handler runs after this function has returned. The
        // reference cast throws if a different dialog opens.
        answers.Dialog([clicks, check](QDialog& dialog) {
            auto& pref = dynamic_cast<CInputPref&>(dialog);
            for (int id : clicks)
                pref.Control<QAbstractButton>(id)->click();
            // Runs between the clicks and OK, while the controls still show what the clicks did.
            check(pref);
            pref.Control<QAbstractButton>(IDOK)->click();
        });
    }
    std::string UnitsPane() const { return frame->StatusPane(1)->text().toStdString(); }
};

// Goes through the command router, as the menu does. The record is unmodified here, yet the unit
// change saves it once, without a question.
TEST_F(Preferences, UnitChangeSavesFirstAndShowsTheNewUnits) {
    AnswerDialog({IDC_PREF_SI});
    frame->Router().Route(ID_PREFERENCES);
    EXPECT_EQ(view->saves, 1);
    EXPECT_TRUE(answers.messages.empty());
    EXPECT_EQ(unitSystem, 1);
    EXPECT_EQ(UnitsPane(), "SI");
    EXPECT_EQ(view->refreshes, 1);
}

TEST_F(Preferences, AreaModeRefreshesOtherwiseNoRefresh) {
    AnswerDialog({IDC_PREF_AREA_PERCENT});
    view->OnPreferences();
    EXPECT_TRUE(theSettings.windowAreaAsPercent);
    EXPECT_EQ(view->refreshes, 1);
    EXPECT_EQ(view->saves, 0);

    // A marker text: finding "IP" afterwards proves that the pane is written again even when
    // nothing was changed and the view is not refreshed.
    frame->StatusPane(1)->setText("?");
    AnswerDialog({});
    view->OnPreferences();
    EXPECT_EQ(view->refreshes, 1);
    EXPECT_EQ(UnitsPane(), "IP");
    // A clear custom template box stores the standard template; a clear window data box
    // stores no path.
    EXPECT_EQ(theSettings.customTemplatePath, "/templates/standard.inp");
    EXPECT_EQ(theSettings.windowDataPath, "");
}

// Three rounds on the same modified record: No, Yes with a failing save, and Yes with a working
// one. Only the last round queues a dialog answer, as only there may the dialog open.
TEST_F(Preferences, ModifiedRecordIsSavedFirstOrNothingOpens) {
    view->recordModified = true;
    answers.Message(IDNO);
    view->OnPreferences();
    EXPECT_TRUE(answers.dialogTitles.empty());
    EXPECT_EQ(answers.messages.at(0).text, "You must save the current record before settting "
                                           "options. Do you want to save changes?");

    view->saveFails = true;
    answers.Message(IDYES);
    view->OnPreferences();
    EXPECT_TRUE(answers.dialogTitles.empty());
    // The failed attempt is counted too, so the last round adds two saves to reach three.
    EXPECT_EQ(view->saves, 1);

    view->saveFails = false;
    answers.Message(IDYES);
    AnswerDialog({IDC_PREF_SI});
    view->OnPreferences();
    EXPECT_EQ(view->saves, 3); // once for each reason
    EXPECT_EQ(unitSystem, 1);
}

// The paths are checked twice: in the open dialog after the boxes are ticked, and in the settings
// after OK.
TEST_F(Preferences, TickingABoxShowsItsStoredPath) {
    AnswerDialog({IDC_PREF_USE_CUSTOM_TEMPLATE, IDC_PREF_USE_WINDOW_DATA}, [](CInputPref& pref) {
        EXPECT_EQ(pref.Control<QLineEdit>(IDC_PREF_TEMPLATE_PATH)->text(), "/templates/custom.inp");
        EXPECT_FALSE(pref.Control<QLineEdit>(IDC_PREF_TEMPLATE_PATH)->isReadOnly());
        EXPECT_TRUE(pref.Control(IDC_PREF_BROWSE_TEMPLATE)->isEnabled());
        EXPECT_EQ(pref.Control<QLineEdit>(IDC_PREF_WINDOW_DATA_PATH)->text(), "/data/windows.dat");
    });
    view->OnPreferences();
    EXPECT_TRUE(theSettings.useCustomTemplate);
    EXPECT_EQ(theSettings.customTemplatePath, "/templates/custom.inp");
    EXPECT_TRUE(theSettings.useGTCModel);
    EXPECT_EQ(theSettings.windowDataPath, "/data/windows.dat");
}

TEST_F(Preferences, CancelChangesNothing) {
    answers.Dialog([](QDialog& dialog) {
        auto& pref = dynamic_cast<CInputPref&>(dialog);
        pref.Control<QAbstractButton>(IDC_PREF_SI)->click();
        pref.Control<QAbstractButton>(IDCANCEL)->click();
    });
    view->OnPreferences();
    EXPECT_EQ(unitSystem, 0);
    // OK with a clear custom template box would have replaced this path by the standard one, so
    // its survival shows that Cancel stores nothing.
    EXPECT_EQ(theSettings.customTemplatePath, "/templates/custom.inp");
    EXPECT_EQ(view->saves, 0);
}

} // namespace
