/*
 * Drives the location detail view through the main frame: a record is opened, a field is changed
 * and a save or record command is routed, after which widgets, messages and the row in
 * LOOKUP_Location are compared. The helpers sit in a template over two fixtures, because developer
 * mode changes what can be edited. Replies to message boxes and file dialogs are queued in answers
 * before the call that shows them. Tests that change a widget's text from code set recordModified
 * by hand, so that the save has an edit to act on.
 */
#include "library_fixture.h"

#include "engine/calc_results.h"
#include "libraries/locations_detail_view.h"
#include "libraries/locations_view.h"
#include "resources/command_ids.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// The base class depends on the template parameter, so its members are reached through this->, and
// ActiveAs needs the template keyword to be parsed as a template.
template <class Fixture> struct LocationDetailT : Fixture {
    // A new detail view, made from the list as the user does.
    CLocationsDetailView* Open(const std::string& id) {
        this->frame->ShowLocationLibrary({});
        this->frame->ShowLocationDetail(id, "", "");
        return this->template ActiveAs<CLocationsDetailView>();
    }
    std::vector<std::string> Stored(long id) { return this->Row("LOOKUP_Location", id); }
    // Editable and ReadOnly both need all seven controls to agree, so one is not the negation of
    // the other: a view with a single control left in the wrong state fails both. The Protected
    // box is left out because it follows developer mode, not the record.
    static bool Editable(const CLocationsDetailView& view) {
        return !view.cityNameEdit->isReadOnly() && !view.weatherFileEdit->isReadOnly() &&
               view.climateZoneCombo->isEnabled() && view.existingPackageCombo->isEnabled() &&
               view.newPackageCombo->isEnabled() && view.foundationCombo->isEnabled() &&
               view.browseButton->isEnabled();
    }
    static bool ReadOnly(const CLocationsDetailView& view) {
        return view.cityNameEdit->isReadOnly() && view.weatherFileEdit->isReadOnly() &&
               !view.climateZoneCombo->isEnabled() && !view.existingPackageCombo->isEnabled() &&
               !view.newPackageCombo->isEnabled() && !view.foundationCombo->isEnabled() &&
               !view.browseButton->isEnabled();
    }
};
using LocationDetail = LocationDetailT<LibraryFixture>;
using DeveloperLocationDetail = LocationDetailT<DeveloperLibraryFixture>;

TEST_F(LocationDetail, ShowsTheLocationWithItsChoicesSelectedByIdAndUnmodified) {
    // Two packages of one name: the one the location names is selected and kept.
    side.Execute("UPDATE DOMVIK_Package SET Name = 'Hot Climate, New' WHERE ID = 2");
    CLocationsDetailView* view = Open("3");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cityNameEdit->text(), "Phoenix, AZ");
    EXPECT_EQ(view->climateZoneCombo->currentText(), "2");
    // Packages 1 and 2 now show the same text, so the ID kept as item data is compared instead.
    EXPECT_EQ(view->existingPackageCombo->currentData().toInt(), 2);
    EXPECT_EQ(view->newPackageCombo->currentData().toInt(), 1);
    EXPECT_EQ(view->foundationCombo->currentText(), "Slab-On-Grade");
    EXPECT_EQ(view->foundationCombo->itemText(0), "Basement"); // sorted
    // Ten entries show that the two packages of one name were not merged.
    EXPECT_EQ(view->existingPackageCombo->count(), 10);
    // Filling the controls must not count as an edit, or leaving an untouched record would raise
    // the save question.
    EXPECT_FALSE(view->recordModified);
    EXPECT_FALSE(view->protectedCheck->isEnabled());
    EXPECT_TRUE(Editable(*view));

    view->existingPackageCombo->activated(0); // the user's choice
    EXPECT_TRUE(view->recordModified);
    // Emitting activated marked the record modified but did not move the index, so it is set here.
    // The save must then store the ID behind entry 1, which is 2, although the shared name also
    // fits package 1.
    view->existingPackageCombo->setCurrentIndex(1);
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(Value("SELECT ExistingPackage FROM LOOKUP_Location WHERE ID = 3").AsInteger(), 2);
    EXPECT_FALSE(view->recordModified);
}

TEST_F(LocationDetail, ASaveWithoutEveryFieldIsRefusedAndWritesNothing) {
    // The message has a default, so just the unknown foundation, whose refusal lists the valid
    // choices, spells out its own. An empty edit function means that the SQL in arrange already
    // made the record incomplete.
    struct Case {
        const char* name;
        const char* arrange; // SQL run before the view opens, or null
        std::function<void(CLocationsDetailView&)> edit;
        const char* message = "All fields must be filled in";
    };
    const Case cases[] = {
        {"empty city", nullptr, [](auto& v) { v.cityNameEdit->clear(); }},
        {"empty weather file", nullptr, [](auto& v) { v.weatherFileEdit->clear(); }},
        {"no climate zone", "UPDATE LOOKUP_Location SET ClimateZone = NULL WHERE ID = 3", {}},
        {"a package that is gone", "UPDATE LOOKUP_Location SET NewPackage = 99 WHERE ID = 3", {}},
        {"no foundation", nullptr, [](auto& v) { v.foundationCombo->setEditText(""); }},
        {"unknown foundation", nullptr, [](auto& v) { v.foundationCombo->setEditText("Stilts"); },
         "Default foundation \"Stilts\" is not a foundation: choose one of Basement, Crawlspace, "
         "Slab-On-Grade."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.arrange)
            side.Execute(c.arrange);
        // Taken after the arranging SQL, so the comparison at the end also shows that the refused
        // save left the NULL or the 99 as it was.
        const auto before = Stored(3);
        // Shown after location 2, whose choices must not stay.
        CLocationsDetailView* view = Open("2");
        // Coming from location 2 matters for the missing climate zone and package: if that
        // location's choices stayed selected, the fields would look filled and the save would
        // pass.
        frame->Router().Route(ID_RECORD_NEXT);
        ASSERT_EQ(view->idText, "3");
        if (c.edit)
            c.edit(*view);
        view->recordModified = true;
        answers.messages.clear();
        answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        // Leaving for the list first asks whether to save, and Yes runs into the same refusal.
        // That makes three messages in all: the refusal, the question and the refusal again, which
        // is why indexes 0 and 2 are compared.
        answers.Message(IDYES).Message(IDOK);
        view->OnButtonListView();
        ASSERT_EQ(answers.messages.size(), 3u);
        EXPECT_EQ(answers.messages[0].text, c.message);
        EXPECT_EQ(answers.messages[2].text, c.message);
        EXPECT_EQ(Active(), view);
        EXPECT_TRUE(view->recordModified);
        EXPECT_EQ(Stored(3), before);
        // With the flag cleared, the next case can leave this view without a question.
        view->recordModified = false;
        // Puts back the two columns that the arranged cases alter; otherwise the next case would
        // have a second reason to be refused.
        side.Execute("UPDATE LOOKUP_Location SET ClimateZone = 2, NewPackage = 1 WHERE ID = 3");
    }
}

TEST_F(LocationDetail, AProtectedLocationIsReadOnlyAndNeverWritten) {
    const auto before = Stored(1);
    CLocationsDetailView* view = Open("1");
    EXPECT_TRUE(ReadOnly(*view));
    EXPECT_FALSE(view->protectedCheck->isEnabled());
    EXPECT_TRUE(view->protectedCheck->isChecked());
    // setText works on a read-only field, so together with the forced flag this gives the save a
    // real difference to write. It must hold back by itself, without relying on the disabled
    // controls.
    view->cityNameEdit->setText("Changed");
    view->recordModified = true;
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(Stored(1), before);
    EXPECT_TRUE(answers.messages.empty());

    // An unprotected neighbour is editable again.
    frame->Router().Route(ID_RECORD_NEXT);
    EXPECT_EQ(view->idText, "2");
    EXPECT_TRUE(ReadOnly(*view)); // Houston is protected too
    frame->Router().Route(ID_RECORD_NEXT);
    EXPECT_TRUE(Editable(*view));
}

TEST_F(DeveloperLocationDetail, InDeveloperModeTheProtectedBoxAloneChangesTheProtection) {
    CLocationsDetailView* view = Open("1");
    EXPECT_TRUE(Editable(*view));
    ASSERT_TRUE(view->protectedCheck->isEnabled());
    const auto protection = [&] {
        return Value("SELECT Protected FROM LOOKUP_Location WHERE ID = 1").AsInteger();
    };
    // The box starts checked, so this click leads to a stored 0 and the second one to a stored 1.
    view->protectedCheck->click();
    EXPECT_TRUE(view->recordModified);
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(protection(), 0);
    view->protectedCheck->click();
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(protection(), 1);
    // Two saves that were meant for the protection alone must not have disturbed the name.
    EXPECT_EQ(Value("SELECT CityName FROM LOOKUP_Location WHERE ID = 1").AsText(), "Miami, FL");
}

TEST_F(LocationDetail, BrowseStoresAFileOfTheDoe2FolderRelativeToItAndAnyOtherInFull) {
    namespace fs = std::filesystem;
    const fs::path doe2 = work / "doe2";
    fs::path inDoe2;
    // The file name is looked up instead of written out, so whichever .bin file the folder holds
    // will do. With several, the last one visited is used.
    for (const auto& entry : fs::directory_iterator(doe2 / "weather"))
        if (entry.path().extension() == ".bin")
            inDoe2 = entry.path();
    ASSERT_FALSE(inDoe2.empty());
    const fs::path elsewhere = work / "other" / "mine.bin";
    fs::create_directories(elsewhere.parent_path());
    // The content is of no interest, but the file has to exist: the save would otherwise show a
    // warning that no reply is queued for.
    std::ofstream(elsewhere) << "x";

    struct Case {
        fs::path chosen;
        std::string stored;
    };
    // A file x.bin in doe2/weather is stored as ./weather/x.bin, while one under work/other lies
    // outside doe2 and keeps its whole path.
    const Case cases[] = {{inDoe2, "./weather/" + inDoe2.filename().string()},
                          {elsewhere, elsewhere.string()}};
    CLocationsDetailView* view = Open("3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        answers.File(c.chosen);
        view->OnButtonBrowse();
        EXPECT_EQ(view->weatherFileEdit->text().toStdString(), c.stored);
        EXPECT_TRUE(view->recordModified);
        frame->Router().Route(ID_SAVE_RECORD);
        const std::string stored =
            Value("SELECT WeatherFile FROM LOOKUP_Location WHERE ID = 3").AsText();
        EXPECT_EQ(stored, c.stored);
        // The stored text is handed to the calculation, which must arrive at the chosen file
        // again. This ties the form that the view writes to the form that the engine reads.
        CCalcResults calc(0);
        EXPECT_EQ(calc.SetWeatherFile(stored), 0);
        // Paths compare element by element, so the expected one is normalized to keep a "."
        // element from counting as a difference.
        EXPECT_EQ(fs::path(calc.weatherFile), c.chosen.lexically_normal());
    }
    ASSERT_EQ(answers.files.size(), 2u);
    EXPECT_EQ(answers.files[0].defaultExtension, "bin");
    EXPECT_EQ(answers.files[0].filters.at(0).patterns, "*.bin");

    // An empty reply is a cancelled dialog; the field must keep the path from the second case.
    answers.File(std::nullopt);
    view->OnButtonBrowse();
    EXPECT_EQ(view->weatherFileEdit->text().toStdString(), elsewhere.string());
}

TEST_F(LocationDetail, AWeatherFileThatDoesNotExistIsSavedWithAWarningNamingIt) {
    CLocationsDetailView* view = Open("3");
    view->weatherFileEdit->setText("./weather/gone.bin");
    view->recordModified = true;
    // One OK is enough because this is a warning, not a refusal: the save goes through and clears
    // the flag.
    answers.Message(IDOK);
    frame->Router().Route(ID_SAVE_RECORD);
    ASSERT_EQ(answers.messages.size(), 1u);
    // The message gives the path resolved against the doe2 folder, whereas the column keeps the
    // relative text as entered.
    EXPECT_EQ(answers.messages[0].text,
              "The weather file " + (work / "doe2/weather/gone.bin").string() +
                  " does not exist: a calculation for this location fails until it does.");
    EXPECT_EQ(Value("SELECT WeatherFile FROM LOOKUP_Location WHERE ID = 3").AsText(),
              "./weather/gone.bin");
    EXPECT_FALSE(view->recordModified);
}

TEST_F(LocationDetail, ListViewAsksNothingWithoutEditsAndSelectsTheLocation) {
    CLocationsDetailView* view = Open("5");
    view->OnButtonListView();
    EXPECT_TRUE(answers.messages.empty());
    auto* list = ActiveAs<CLocationsView>();
    ASSERT_TRUE(list);
    EXPECT_STREQ(list->grid.GetCellText(0, list->grid.GetCurrentRow()), "5");
}

} // namespace
