/*
 * Drives the form of a single library window through key events and the save command, then
 * compares the form's texts and the stored row with the expected ones. A test opens a window with
 * Show, edits it with Type, queues answers for the messages a save will raise, and reads the row
 * back with Stored. A recurring rule is that a save writes the edited columns and the area that
 * follows from them, leaving other values as stored although the form shows them rounded.
 * unitSystem is global, 0 for inch-pound and 1 for SI, so tests that depend on it set it before
 * Show.
 */
#include "window_library_fixture.h"

#include "app/units.h"
#include "libraries/window_detail_view.h"
#include "libraries/windows_view.h"
#include "platform/template_dialog.h"
#include "resources/command_ids.h"
#include "resources/input_pref_template.h"
#include "resources/view_forms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Takes the fixture as a parameter so that the same helpers serve user and developer mode. The
// base class depends on that parameter, so inherited members need this-> to be found.
template <class Fixture> struct WindowDetailT : WindowLibraryT<Fixture> {
    WindowDetailT() {
        // The numbers carry more digits than the three decimals the form shows, so a value written
        // back from its shown text would differ from the stored one. Stored returns the columns as
        // 0 Name, 1 Ufactor, 2 SHGC, 3 Area, 4 Width, 5 Height and 6 Protected.
        this->Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                      "Protected, Infiltration, Source) VALUES (70, 'mine', 2.3456789, 0.4567, "
                      "1.2345678, 1234.5678, 1000.0001, 0, NULL, NULL)");
    }
    // Opens the window from the list, as the user does.
    CWindowDetailView* Show(const std::string& id) {
        this->frame->ShowWindowLibrary({});
        this->frame->ShowWindowDetail(id);
        auto* view = dynamic_cast<CWindowDetailView*>(this->Active());
        // Not an ASSERT, which needs a function returning void: callers check the pointer
        // themselves before using it.
        EXPECT_TRUE(view);
        return view;
    }
    // Types into an edit as the user does, replacing its text.
    static void Type(CWindowDetailView& view, int id, const char* text) {
        // Key events, not setText, because setText emits no textEdited signal.
        auto* edit = view.Control<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static std::string Text(CWindowDetailView& view, int id) {
        return view.Control<QLineEdit>(id)->text().toStdString();
    }
    void SwitchUnits(int radio) {
        // Queued ahead of the command, since the dialog has to be answered while Route is still
        // running.
        this->answers.Dialog([radio](QDialog& dialog) {
            auto& pref = dynamic_cast<CTemplateDialog&>(dialog);
            pref.Control<QAbstractButton>(radio)->click();
            pref.Control<QAbstractButton>(IDOK)->click();
        });
        this->frame->Router().Route(ID_PREFERENCES);
    }
};

using WindowDetail = WindowDetailT<ViewFixture>;
using DeveloperWindowDetail = WindowDetailT<DeveloperViewFixture>;

TEST_F(WindowDetail, ShowsTheWindowInTheDisplayUnits) {
    unitSystem = 0;
    CWindowDetailView* view = Show("13");
    ASSERT_TRUE(view);
    // 1500 mm / 25.4 = 59.055 in; after the switch to SI the same stored width shows as 1500.000.
    EXPECT_EQ(Text(*view, IDC_WINDOW_WIDTH), "59.055");
    EXPECT_EQ(Text(*view, IDC_WINDOW_AREA), "19.376");
    EXPECT_EQ(Text(*view, IDC_WINDOW_UFACTOR), "1.270");
    EXPECT_EQ(Text(*view, IDC_WINDOW_SOURCE), "Sample library");
    EXPECT_EQ(view->Control<QLabel>(IDC_WINDOW_UFACTOR_UNITS)->text().toStdString(), "Btu/h-ft2-F");
    EXPECT_FALSE(view->recordModified);

    SwitchUnits(IDC_PREF_SI);
    EXPECT_EQ(Text(*view, IDC_WINDOW_WIDTH), "1500.000");
    EXPECT_EQ(view->Control<QLabel>(IDC_WINDOW_WIDTH_UNITS)->text().toStdString(), "mm");
    // Showing the fields in other units must not count as an edit.
    EXPECT_FALSE(view->recordModified);

    view = Show("70");
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(*view, IDC_WINDOW_SOURCE), "User");
}

TEST_F(WindowDetail, TypedSizesShowAndSaveTheArea) {
    unitSystem = 1;
    CWindowDetailView* view = Show("70");
    ASSERT_TRUE(view);
    Type(*view, IDC_WINDOW_WIDTH, "1000");
    Type(*view, IDC_WINDOW_HEIGHT, "1500");
    // The area follows the sizes as they are typed, before a save: 1000 mm by 1500 mm is 1.5
    // square metres.
    EXPECT_EQ(Text(*view, IDC_WINDOW_AREA), "1.5");
    frame->Router().Route(ID_SAVE_RECORD);
    const std::vector<CDbValue> row = Stored(70);
    EXPECT_EQ(row[4].AsDouble(), 1000.0);
    EXPECT_EQ(row[5].AsDouble(), 1500.0);
    EXPECT_EQ(row[3].AsDouble(), 1.5);
    EXPECT_EQ(row[2].AsDouble(), 0.4567); // not edited: not rewritten
    EXPECT_FALSE(view->recordModified);

    unitSystem = 0;
    view = Show("70");
    ASSERT_TRUE(view);
    Type(*view, IDC_WINDOW_WIDTH, "36");
    Type(*view, IDC_WINDOW_HEIGHT, "48");
    // 36 in by 48 in is 1728 square inches, and 1728 / 144 = 12 square feet.
    EXPECT_EQ(Text(*view, IDC_WINDOW_AREA), "12.0");
}

// Values the library cannot hold or the simulator cannot take, typed in either unit system: each
// refused naming its field, at the field (an area at the width), with nothing written and the
// record still modified. Sizes that each fit their columns can make an area that does not fit,
// stored in square metres or shown in square feet.
TEST_F(WindowDetail, ValuesTheLibraryCannotHoldAreRefusedNamingTheField) {
    struct Case {
        int system;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
        int focus;
    };
    // The largest single-precision number is about 3.4e38. Two sizes of 7e20 in make 3.2e38 square
    // metres, which is below it, but 3.4e39 square feet, which is above; two of 1.8e22 mm behave
    // alike. Two of 1e30 exceed it in both units. A U-factor of 5.283 in inch-pound units is about
    // 30 in SI, past the limit of 5 or 28.393.
    const Case cases[] = {
        {0,
         {{IDC_WINDOW_HEIGHT, "7e20"}, {IDC_WINDOW_WIDTH, "7e20"}},
         "Area is too large to be stored.",
         IDC_WINDOW_WIDTH},
        {1,
         {{IDC_WINDOW_HEIGHT, "1.8e22"}, {IDC_WINDOW_WIDTH, "1.8e22"}},
         "Area is too large to be stored.",
         IDC_WINDOW_WIDTH},
        {0,
         {{IDC_WINDOW_HEIGHT, "1e30"}, {IDC_WINDOW_WIDTH, "1e30"}},
         "Area is too large to be stored.",
         IDC_WINDOW_WIDTH},
        {1,
         {{IDC_WINDOW_HEIGHT, "1e30"}, {IDC_WINDOW_WIDTH, "1e30"}},
         "Area is too large to be stored.",
         IDC_WINDOW_WIDTH},
        {1, {{IDC_WINDOW_WIDTH, "1e39"}}, "Width is too large to be stored.", IDC_WINDOW_WIDTH},
        {0,
         {{IDC_WINDOW_UFACTOR, "5.283"}},
         "Ufactor must be from 0 to 5 Btu/h-ft2-F.",
         IDC_WINDOW_UFACTOR},
        {1,
         {{IDC_WINDOW_UFACTOR, "30"}},
         "Ufactor must be from 0 to 28.393 W/m2-C.",
         IDC_WINDOW_UFACTOR},
        {1,
         {{IDC_WINDOW_HEIGHT, "1e200"}, {IDC_WINDOW_WIDTH, "1e200"}},
         "Width is too large to be stored.",
         IDC_WINDOW_WIDTH},
        {1,
         {{IDC_WINDOW_UFACTOR, "1e39"}},
         "Ufactor is too large to be stored.",
         IDC_WINDOW_UFACTOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.system) + " " + c.refusal + " " + c.typed.back().second);
        unitSystem = c.system;
        const std::vector<CDbValue> before = Stored(70);
        CWindowDetailView* view = Show("70");
        ASSERT_TRUE(view);
        view->show();
        // Where both sizes are typed the height goes in first, yet with 1e200 in both it is the
        // width that is named: the order of typing does not decide which refusal comes.
        for (const auto& [id, text] : c.typed)
            Type(*view, id, text);
        // An area that cannot be shown shows the mark, never "NaN".
        const std::string area = Text(*view, IDC_WINDOW_AREA);
        // The allowed characters also rule out a minus sign, an exponent and the word inf.
        EXPECT_TRUE(area == "***" || area.find_first_not_of("0123456789.") == std::string::npos)
            << area;
        // The refusal of the round before is still in the list, and the count below expects one.
        answers.messages.clear();
        answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, c.refusal);
        // focusWidget gives the child last given the focus, so the check does not need the window
        // to be active.
        EXPECT_EQ(view->focusWidget(), view->Control(c.focus));
        EXPECT_TRUE(view->recordModified);
        EXPECT_EQ(Stored(70), before);
        view->recordModified = false; // dropped, as No at the next question would
    }
}

TEST_F(WindowDetail, WritesOnlyTheEditedColumns) {
    unitSystem = 1;
    const std::vector<CDbValue> before = Stored(70);
    CWindowDetailView* view = Show("70");
    ASSERT_TRUE(view);

    Type(*view, IDC_WINDOW_WIDTH, "1500");
    view->SaveRecord();
    const std::vector<CDbValue> afterWidth = Stored(70);
    EXPECT_EQ(afterWidth[4].AsDouble(), 1500.0);
    // 1500 mm times the shown 1000.000 mm is 1.5 square metres; the stored height of 1000.0001
    // would give 1.50000015.
    EXPECT_EQ(afterWidth[3].AsDouble(), 1.5); // from the height shown, "1000.000"
    EXPECT_EQ(afterWidth[5], before[5]);
    EXPECT_EQ(afterWidth[1], before[1]);

    Type(*view, IDC_WINDOW_NAME, "renamed");
    view->SaveRecord();
    std::vector<CDbValue> expected = afterWidth;
    expected[0] = "renamed";
    EXPECT_EQ(Stored(70), expected);

    // Neither a save without edits nor a unit switch changes a stored value.
    frame->Router().Route(ID_SAVE_RECORD);
    // Passing through inches is where rounding would show: 1500 mm reads 59.055 in, which converts
    // back to 1499.997 mm.
    SwitchUnits(IDC_PREF_IP);
    SwitchUnits(IDC_PREF_SI);
    EXPECT_EQ(Stored(70), expected);
}

TEST_F(WindowDetail, UntouchedNumbersKeepTheirStoredValues) {
    struct Case {
        const char* name;
        int units;
        int edit;         // the edit typed into; 0 for none
        const char* text; // nullptr: the text it shows, typed again
        size_t column;    // the column of Stored that changes
        double expected;  // its value, SI
    };
    const double ipWidth = FromIPUnits(40, 6);
    const Case cases[] = {
        {"IP, the name only", 0, 0, nullptr, 0, 0},
        {"SI, the name only", 1, 0, nullptr, 0, 0},
        {"IP, the U-factor retyped as shown", 0, IDC_WINDOW_UFACTOR, nullptr, 0, 0},
        {"IP, the width retyped as shown", 0, IDC_WINDOW_WIDTH, nullptr, 0, 0},
        {"SI, the SHGC retyped as shown", 1, IDC_WINDOW_SHGC, nullptr, 0, 0},
        {"IP, the U-factor edited", 0, IDC_WINDOW_UFACTOR, "0.5", 1, FromIPUnits(0.5, 3)},
        {"SI, the U-factor edited", 1, IDC_WINDOW_UFACTOR, "2.5", 1, 2.5},
        {"IP, the width edited", 0, IDC_WINDOW_WIDTH, "40", 4, ipWidth},
        {"SI, the SHGC edited", 1, IDC_WINDOW_SHGC, "0.61", 2, 0.61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts row 70 back, so that a round does not build on the last one's save. The width of
        // 1234.5678 mm shows as 48.605 in, which would convert back to 1234.567.
        Execute("UPDATE LOOKUP_Window SET Name = 'mine', Ufactor = 3.41, SHGC = 0.4567, "
                "Area = 1.2345678, Width = 1234.5678, Height = 1000.0001 WHERE ID = 70");
        const std::vector<CDbValue> before = Stored(70);
        unitSystem = c.units;
        CWindowDetailView* view = Show("70");
        ASSERT_TRUE(view);
        // The name is edited in each case, so there is something to save even where no number is
        // touched.
        Type(*view, IDC_WINDOW_NAME, c.name);
        // A null text types the shown text again, which must count as no change. The temporary
        // string from Text lives until Type returns, so its c_str stays valid after the edit is
        // cleared.
        if (c.edit)
            Type(*view, c.edit, c.text ? c.text : Text(*view, c.edit).c_str());
        view->SaveRecord();
        EXPECT_FALSE(view->recordModified);
        const std::vector<CDbValue> after = Stored(70);
        for (size_t column : {1, 2, 4, 5}) {
            // Cases with a null text, retyped ones included, expect these four columns unchanged;
            // their column and expected value are fillers.
            if (c.text && column == c.column)
                EXPECT_NEAR(after[column].AsDouble(), c.expected, 1e-5) << column;
            else
                EXPECT_EQ(after[column], before[column]) << column;
        }
        const double width = after[4].AsDouble();
        // With the width edited to 40 in, 1016 * 1000.0001e-6 = 1.0160001 square metres. The
        // tolerance also admits an area made from the height as shown, 1.016.
        EXPECT_NEAR(after[3].AsDouble(),
                    c.column == 4 ? width * 1000.0001e-6 : before[3].AsDouble(), 1e-6);
    }
}

// A text that is no number is refused as such; a number too large for the library's columns is
// refused by its field's rule, naming the field.
TEST_F(WindowDetail, ANumberThatDoesNotReadIsRefusedBeforeAnyWrite) {
    // The edit, the field name used in refusals, and the refusal for a number below zero. None of
    // these texts names a unit, so the test sets no unit system.
    const std::tuple<int, std::string, std::string> fields[] = {
        {IDC_WINDOW_WIDTH, "Width", "Width must be above 0."},
        {IDC_WINDOW_SHGC, "SHGC", "SHGC must be from 0 to 1."},
        {IDC_WINDOW_UFACTOR, "Ufactor", "Ufactor must be above 0."}};
    for (const auto& [id, field, lowest] : fields)
        for (const char* text : {"abc", "1e300", "-1e300", "inf", "nan"}) {
            SCOPED_TRACE(std::to_string(id) + " " + text);
            const std::vector<CDbValue> before = Stored(70);
            CWindowDetailView* view = Show("70");
            ASSERT_TRUE(view);
            // A valid edit beside the refused one: the row compared below shows that the name is
            // not written either.
            Type(*view, IDC_WINDOW_NAME, "changed");
            Type(*view, id, text);
            answers.Message(IDOK);
            frame->Router().Route(ID_SAVE_RECORD);
            ASSERT_EQ(answers.messages.size(), 1u);
            // Below zero a number is named by its lower bound, however large.
            const std::string refusal = std::string(text) == "1e300"
                                            ? field + " is too large to be stored."
                                        : std::string(text) == "-1e300" ? lowest
                                                                        : "Please enter a number.";
            // The texts inf and nan, which the C library's strtod reads as numbers, are refused
            // here like abc.
            EXPECT_EQ(answers.messages[0].text, refusal);
            answers.messages.clear();
            EXPECT_EQ(Stored(70), before);
            EXPECT_TRUE(view->recordModified);

            // Moving on asks to save, and the refused save keeps the view where it is.
            answers.Message(IDYES).Message(IDOK);
            frame->Router().Route(ID_RECORD_FIRST);
            EXPECT_EQ(view->idText, "70");
            answers.messages.clear();
            answers.Message(IDNO);
            view->OnButtonListView(); // leaves without saving
            answers.messages.clear();
        }
}

// A number that another program stored as no number or an infinity shows the mark; the window
// is still renamed, that number left as stored, and it is refused, naming its field, only where
// the user edits it or a size edited makes an area of it.
TEST_F(WindowDetail, ANumberStoredAsNoNumberStaysUnlessEditedOrUsed) {
    struct Case {
        const char* stored; // SQL assignment to row 70
        int edit;           // typed into besides the name; 0 for none
        const char* typed;
        const char* refusal; // empty when the save goes through
        size_t column;       // of Stored: the column the assignment set
    };
    // SQLite reads the literal 1e999 as an infinity and keeps 'nan' as text, even in a column for
    // numbers. A bad number that is neither edited nor needed lets the save pass. Editing the
    // height needs the width for the area, so a bad width is refused though it was not touched.
    // The last case types over the bad value itself.
    const Case cases[] = {
        {"Ufactor = 'nan'", 0, "", "", 1},
        {"Ufactor = 1e999", 0, "", "", 1},
        {"Height = -1e999", 0, "", "", 5},
        {"SHGC = 'nan'", IDC_WINDOW_UFACTOR, "2.5", "", 2},
        {"Width = 'nan'", IDC_WINDOW_HEIGHT, "900", "Width is not a number.", 4},
        {"Height = -1e999", IDC_WINDOW_WIDTH, "900", "Height must be above 0.", 5},
        {"Ufactor = 1e999", IDC_WINDOW_UFACTOR, "1", "", 1},
    };
    unitSystem = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.edit ? std::string(", typed ") + c.typed : ""));
        Execute(std::string("UPDATE LOOKUP_Window SET Name = 'mine', Ufactor = 2.3, SHGC = 0.45, "
                            "Area = 1.2, Width = 1200, Height = 1000 WHERE ID = 70"));
        Execute(std::string("UPDATE LOOKUP_Window SET ") + c.stored + " WHERE ID = 70");
        const std::vector<CDbValue> before = Stored(70);
        CWindowDetailView* view = Show("70");
        ASSERT_TRUE(view);
        // Indexed by the column numbers of Stored; the zeros stand for Name and Area, which no
        // case spoils.
        const int shown[] = {0, IDC_WINDOW_UFACTOR, IDC_WINDOW_SHGC,
                             0, IDC_WINDOW_WIDTH,   IDC_WINDOW_HEIGHT};
        EXPECT_EQ(Text(*view, shown[c.column]), "***");
        Type(*view, IDC_WINDOW_NAME, "renamed");
        if (c.edit)
            Type(*view, c.edit, c.typed);
        if (*c.refusal)
            answers.Message(IDOK);
        frame->Router().Route(ID_SAVE_RECORD);
        const std::vector<CDbValue> after = Stored(70);
        if (*c.refusal) {
            ASSERT_EQ(answers.messages.size(), 1u);
            EXPECT_EQ(answers.messages[0].text, c.refusal);
            EXPECT_EQ(after, before);
            EXPECT_TRUE(view->recordModified);
            answers.messages.clear();
            view->recordModified = false;
            continue;
        }
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_FALSE(view->recordModified);
        EXPECT_EQ(after[0].AsText(), "renamed");
        if (c.edit != shown[c.column]) {
            // Bit for bit: the text 'nan' stays a text, an infinity stays one.
            EXPECT_EQ(after[c.column].AsText(), before[c.column].AsText());
            // SQLite stores a NaN double as NULL, so a value read as a number and written back
            // could be lost that way.
            EXPECT_EQ(after[c.column].IsNull(), before[c.column].IsNull());
        } else {
            EXPECT_DOUBLE_EQ(after[c.column].AsDouble(), std::stod(c.typed));
        }
    }
}

TEST_F(WindowDetail, AProtectedWindowIsReadOnlyAndNeverWritten) {
    const std::vector<CDbValue> before = Stored(13);
    CWindowDetailView* view = Show("13");
    ASSERT_TRUE(view);
    for (const int id : {IDC_WINDOW_NAME, IDC_WINDOW_WIDTH, IDC_WINDOW_HEIGHT, IDC_WINDOW_UFACTOR,
                         IDC_WINDOW_SHGC})
        EXPECT_TRUE(view->Control<QLineEdit>(id)->isReadOnly()) << id;
    EXPECT_FALSE(view->Control(IDC_PROTECTED_RECORD)->isEnabled());
    // Read-only edits take no typing, so the change flags are set by hand: the save itself has to
    // leave the row alone.
    view->widthChanged = view->nameChanged = view->recordModified = true;
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(Stored(13), before);
}

TEST_F(DeveloperWindowDetail, DeveloperModeEditsAndUnprotects) {
    CWindowDetailView* view = Show("13");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Control<QLineEdit>(IDC_WINDOW_WIDTH)->isReadOnly());
    EXPECT_TRUE(view->Control(IDC_PROTECTED_RECORD)->isEnabled());
    // Window 13 is stored as protected, so one click clears the box and the save writes 0.
    view->Control<QAbstractButton>(IDC_PROTECTED_RECORD)->click();
    EXPECT_TRUE(view->recordModified);
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(Stored(13)[6].AsInteger(), 0);
}

TEST_F(WindowDetail, RecordCommandsStopAtTheEndsAndListViewAsksOnce) {
    CWindowDetailView* view = Show("13");
    ASSERT_TRUE(view);
    // Window 13 is the first record, and row 70, added by the fixture, is the last.
    EXPECT_FALSE(view->navPrev);
    EXPECT_TRUE(view->navNext);
    frame->Router().Route(ID_RECORD_LAST);
    EXPECT_EQ(view->idText, "70");
    EXPECT_FALSE(view->navNext);
    EXPECT_TRUE(view->navPrev);

    Type(*view, IDC_WINDOW_NAME, "kept");
    answers.Message(IDYES);
    view->OnButtonListView();
    // One queued answer has to be enough: leaving for the list saves the record and must not ask a
    // second time.
    EXPECT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(Stored(70)[0].AsText(), "kept");
    auto* list = dynamic_cast<CWindowsView*>(Active());
    ASSERT_TRUE(list);
    EXPECT_EQ(std::string(list->grid.GetCellText(0, list->grid.GetCurrentRow())), "70");
}

} // namespace
