#include "library_fixture.h"

#include "resources/view_forms.h"
#include "views/library_list_view.h"

#include <QAbstractButton>
#include <functional>

namespace {

// Each library list, its last row deleted from the list: the empty list offers no record to act
// on. Detailed View stays only where it opens a new record (a package); Copy and Delete, reached
// even so, ask nothing and say nothing.
TEST_F(DeveloperLibraryFixture, AnEmptyListOffersNoRecordToActOn) {
    struct Case {
        const char* table;
        std::function<void(CMainFrame&)> open;
        bool detailedView; // enabled on the empty list
    };
    const Case cases[] = {
        {"LOOKUP_Window", [](CMainFrame& f) { f.ShowWindowLibrary({}); }, false},
        {"LOOKUP_ElectricRates", [](CMainFrame& f) { f.ShowElectricRateLibrary({}); }, false},
        {"LOOKUP_GasRates", [](CMainFrame& f) { f.ShowGasRateLibrary({}); }, false},
        {"LOOKUP_Location", [](CMainFrame& f) { f.ShowLocationLibrary({}); }, false},
        {"DOMVIK_Package", [](CMainFrame& f) { f.ShowPackageLibrary({}); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string table = c.table;
        side.Execute("DELETE FROM " + table + " WHERE ID <> (SELECT min(ID) FROM " + table + ")");
        c.open(*frame);
        auto* list = ActiveAs<CLibraryListView>();
        ASSERT_TRUE(list);
        DeliverPosted();
        EXPECT_TRUE(list->detailedViewButton->isEnabled());
        EXPECT_TRUE(list->copyButton->isEnabled());
        EXPECT_TRUE(list->deleteButton->isEnabled());

        answers.messages.clear();
        answers.Message(IDOK);
        list->OnButtonDelete();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.messages[0].text.starts_with("Are you sure"));
        EXPECT_EQ(Value("SELECT count(*) FROM " + table).AsInteger(), 0);
        DeliverPosted();
        EXPECT_EQ(list->detailedViewButton->isEnabled(), c.detailedView);
        EXPECT_FALSE(list->copyButton->isEnabled());
        EXPECT_FALSE(list->deleteButton->isEnabled());

        list->OnButtonDelete();
        list->OnButtonCopy();
        EXPECT_EQ(answers.messages.size(), 1u);
        EXPECT_TRUE(answers.dialogTitles.empty());
        EXPECT_EQ(Value("SELECT count(*) FROM " + table).AsInteger(), 0);
    }
}

} // namespace
