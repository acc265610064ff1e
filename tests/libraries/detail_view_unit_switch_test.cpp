/*
 * Edits one record in each of five library detail views, saves it, switches the display units
 * through the preferences dialog and saves again. After the switch the still open view must show
 * the saved value, and the second save must leave the stored one as it was. Edits and saves go
 * through the frame's views and router, while the fixture's own connection prepares the rows and
 * reads them back. Cases share one frame and one unit setting, so each switch starts from the
 * units the case before it left.
 */
#include "library_fixture.h"

#include "libraries/locations_detail_view.h"
#include "libraries/packages_detail_view.h"
#include "libraries/rates_detail_view.h"
#include "libraries/window_detail_view.h"
#include "platform/template_dialog.h"
#include "resources/command_ids.h"
#include "resources/input_pref_template.h"
#include "resources/view_forms.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

namespace {

struct DetailUnitSwitch : LibraryFixture {
    DetailUnitSwitch() {
        // The first case starts in system 0; with five switches, location, gas rate and package go
        // to system 1, electric rate and window back to 0.
        unitSystem = 0;
        // Window 70 is added with Protected at 0, and package 2 has it cleared below, because the
        // test edits both.
        side.Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                     "Protected) VALUES (70, 'mine', 2.5, 0.45, 1.0, 1000, 1000, 0)");
        side.Execute("UPDATE DOMVIK_Package SET Protected = 0 WHERE ID = 2");
    }
    // Types into an edit as the user does, replacing its text.
    static void Type(CBaseView& view, int id, const char* text) {
        // Real key events make the edit emit textEdited, which setText does not.
        auto* edit = view.Control<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void SwitchUnits() {
        // Queued before the route, which opens the dialog modally. The lambda reads unitSystem
        // when it runs and picks the other system.
        answers.Dialog([](QDialog& dialog) {
            auto& pref = dynamic_cast<CTemplateDialog&>(dialog);
            pref.Control<QAbstractButton>(unitSystem == 0 ? IDC_PREF_SI : IDC_PREF_IP)->click();
            pref.Control<QAbstractButton>(IDOK)->click();
        });
        frame->Router().Route(ID_PREFERENCES);
    }
};

// Edited and saved, then the units switched: the view shows the record as stored, and the next
// save keeps it.
TEST_F(DetailUnitSwitch, EveryDetailViewShowsTheSavedRecordAfterASwitchAndKeepsIt) {
    struct Case {
        const char* name;
        std::function<void(CMainFrame&)> open;
        std::function<void(CBaseView&)> edit;
        std::function<std::string(CBaseView&)> read;
        const char* shown;  // after the switch
        const char* stored; // SQL for the stored value
        const char* expected;
    };
    const auto typed = [](int id, const char* text) {
        return [id, text](CBaseView& view) { Type(view, id, text); };
    };
    const auto edit = [](int id) {
        return [id](CBaseView& view) { return view.Control<QLineEdit>(id)->text().toStdString(); };
    };
    const Case cases[] = {
        {"location", [](CMainFrame& f) { f.ShowLocationDetail("3", "", ""); },
         typed(IDC_CITY_NAME, "Renamed City"), edit(IDC_CITY_NAME), "Renamed City",
         "SELECT CityName FROM LOOKUP_Location WHERE ID = 3", "Renamed City"},
        {"electric rate", [](CMainFrame& f) { f.ShowElectricRateDetail("3", ""); },
         typed(IDC_RATE_NAME, "Renamed Rate"), edit(IDC_RATE_NAME), "Renamed Rate",
         "SELECT Name FROM LOOKUP_ElectricRates WHERE ID = 3", "Renamed Rate"},
        {"gas rate", [](CMainFrame& f) { f.ShowGasRateDetail("3", ""); },
         typed(IDC_RATE_NAME, "Renamed Gas"), edit(IDC_RATE_NAME), "Renamed Gas",
         "SELECT Name FROM LOOKUP_GasRates WHERE ID = 3", "Renamed Gas"},
        {"window", [](CMainFrame& f) { f.ShowWindowDetail("70"); }, typed(IDC_WINDOW_SHGC, "0.5"),
         edit(IDC_WINDOW_SHGC), "0.500", "SELECT SHGC FROM LOOKUP_Window WHERE ID = 70", "0.5"},
        {"package",
         [](CMainFrame& f) {
             f.ShowPackageDetail("2", "Hot Climate, Existing", "", "", "", "", "", "");
         },
         [](CBaseView& view) {
             auto* combo = view.Control<QComboBox>(IDC_PACKAGE_WINDOW);
             combo->setCurrentIndex(combo->findText("Double, Wood/vinyl frame"));
             // setCurrentIndex does not emit activated, so it is emitted by hand, as a user's
             // choice would do.
             combo->activated(combo->currentIndex());
         },
         [](CBaseView& view) {
             return view.Control<QComboBox>(IDC_PACKAGE_WINDOW)->currentText().toStdString();
         },
         "Double, Wood/vinyl frame", "SELECT [Window] FROM DOMVIK_Package WHERE ID = 2", "2905"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*frame);
        CBaseView* view = Active();
        ASSERT_TRUE(view);
        c.edit(*view);
        // Without a modified record the first save would have nothing to prove.
        ASSERT_TRUE(view->recordModified);
        frame->Router().Route(ID_SAVE_RECORD);
        SwitchUnits();
        // Shown and stored texts can differ: the window's SHGC reads 0.500 in the view and 0.5 in
        // the table.
        EXPECT_EQ(c.read(*view), c.shown);
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_EQ(Value(c.stored).AsText(), c.expected);
        // Neither the saves nor the switch may ask or report anything, so no message answer is
        // queued.
        EXPECT_TRUE(answers.messages.empty());
    }
}

} // namespace
