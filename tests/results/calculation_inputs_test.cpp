// One stored house calculated from the house form and from the house list's batch: both hand the
// engine the same inputs, the stored numbers, so both write the same deck.

#include "house_list_fixture.h"

#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/units.h"
#include "engine/calc_results.h"
#include "engine/message_log_dlg.h"
#include "engine/result_text.h"
#include "engine/sim_errors_dlg.h"
#include "house/input_view.h"
#include "house/input_view_probe.h"
#include "resources/command_ids.h"
#include "resources/input_view_template.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct CalculationInputs : HouseList {
    CalculationInputs() { unitSystem = 0; }

    std::vector<std::string> FinalDeckLines() {
        const std::string text = TempWorkplace::ReadFile(work / "doe2" / "inputfin.inp");
        std::vector<std::string> lines;
        for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
             start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    // What the form's Calculate refused the house shown for, in its errors dialog.
    std::string FormCalculationError() {
        std::string error;
        answers.Dialog([&](QDialog& dialog) {
            error = dynamic_cast<CSimErrorsDlg&>(dialog).errorText;
            dialog.reject();
        });
        frame->Router().Route(ID_CALCULATE_RESULTS);
        EXPECT_TRUE(answers.Done());
        return error;
    }
    // The log of a batch of house 2 alone; it has lines, so no finish box comes.
    std::string BatchLogOfHouse2() {
        CInputListView* list = Show();
        if (!list)
            return {};
        Select(*list, {2});
        std::string log;
        answers.Dialog([&](QDialog& dialog) {
            log = dynamic_cast<CMessageLogDlg&>(dialog).logText;
            dialog.reject();
        });
        list->CalculateSelectedHouses(0);
        EXPECT_TRUE(answers.Done());
        return log;
    }
    // Calculate on the form refused with the text, the focus put on the control that holds the
    // refused value; then Save, which writes no value the user left as stored, stores the house
    // without a word.
    void ExpectCalculateRefusedAndSaveDone(CInputView& form, const std::string& refusal,
                                           int focus) {
        form.recordModified = true;
        answers.messages.clear();
        answers.Message(IDOK);
        frame->Router().Route(ID_CALCULATE_RESULTS);
        EXPECT_TRUE(answers.Done());
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, refusal);
        EXPECT_EQ(form.focusWidget(), form.Control(focus));
        answers.messages.clear();
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_TRUE(answers.messages.empty());
        EXPECT_FALSE(form.recordModified);
    }
    // A batch of house 2 logs the text for it and writes no deck.
    void ExpectBatchRefusesHouse2(const std::string& refusal, const std::filesystem::path& deck) {
        const std::string logText = BatchLogOfHouse2();
        EXPECT_NE(logText.find("House 2 Phoenix Two-Story: " + refusal), std::string::npos)
            << logText;
        EXPECT_FALSE(std::filesystem::exists(deck));
    }
    // A new house form on the house, opened from the house list.
    CInputView* ShowForm(long id) {
        Show();
        frame->ShowHouseForm(std::to_string(id), 0, 0, "");
        auto* form = dynamic_cast<CInputView*>(Active());
        EXPECT_TRUE(form);
        return form;
    }
    // The deck of the form's whole-house calculation of the house, after the edit; its inputs
    // in `inputs` when asked.
    std::vector<std::string> FormDeck(long id, const std::function<void(CInputView&)>& edit,
                                      CCalcResults* inputs = nullptr) {
        CInputView* form = ShowForm(id);
        if (!form)
            return {};
        edit(*form);
        frame->Router().Route(ID_CALCULATE_RESULTS);
        const CCalcResults* results = CInputViewProbe(*form).calcResults.get();
        EXPECT_TRUE(results && results->resultsCurrent);
        if (inputs && results)
            *inputs = *results;
        form->recordModified = false; // leaves without saving
        return FinalDeckLines();
    }
    // The deck of the batch's whole-house calculation of the house; its inputs in `inputs`.
    std::vector<std::string> BatchDeck(long id, CCalcResults& inputs) {
        CInputListView* list = Show();
        if (!list)
            return {};
        Select(*list, {id});
        answers.Message(IDOK); // "Calculations are finished"
        list->CalculateSelectedHouses(0);
        EXPECT_TRUE(answers.Done());
        EXPECT_TRUE(list->calcResults);
        if (list->calcResults)
            inputs = *list->calcResults;
        return FinalDeckLines();
    }
    double Stored(const std::string& sql) {
        CDbRecordset rs(&direct);
        rs.Open(sql);
        return static_cast<float>(rs.GetFieldValue(0).AsDouble());
    }
    // An input text is the stored number in inch-pound units, held in single precision, to the
    // six decimals it has.
    void ExpectStored(const std::string& input, double storedSI, int quantity) {
        const double ip = ToIPUnits(static_cast<float>(storedSI), quantity);
        EXPECT_NEAR(ResultNumber(input), ip, std::abs(ip) * 2e-7 + 6e-7) << input;
        EXPECT_EQ(input.size() - input.find('.'), 7u) << input;
    }
    // The form and the batch calculate the house to one deck, from the stored house; an edit on
    // the form changes its line alone.
    void ExpectOneDeck(long id) {
        SCOPED_TRACE("house " + std::to_string(id));
        const std::string house = " FROM DOMVIK_House WHERE ID = " + std::to_string(id);
        CCalcResults batch(0);
        const std::vector<std::string> batchDeck = BatchDeck(id, batch);
        ASSERT_FALSE(batchDeck.empty());
        CCalcResults form(0);
        EXPECT_EQ(FormDeck(
                      id, [](CInputView&) {}, &form),
                  batchDeck);
        // The rates that price the results are the house's on both roads.
        EXPECT_EQ(form.elecCost, batch.elecCost);
        EXPECT_EQ(form.gasCost, batch.gasCost);

        // What the batch handed the engine, field by field, against the stored rows.
        EXPECT_EQ(batch.houseType, Texts("SELECT HouseTypeID" + house).at(0));
        EXPECT_EQ(batch.foundationType, Texts("SELECT FoundationType" + house).at(0));
        EXPECT_EQ(batch.hvacType, Texts("SELECT HVACSystemType" + house).at(0));
        ExpectStored(batch.floorArea, Stored("SELECT TotalFloorArea" + house), AREA_QUANTITY);
        ExpectStored(batch.elecCost, Stored("SELECT ElectCost" + house), 0);
        ExpectStored(batch.gasCost, Stored("SELECT GasCost" + house), 0);
        for (size_t o = 0; o < 5; ++o) {
            SCOPED_TRACE(orientationNames[o]);
            const std::string row =
                " FROM DOMVIK_WindowList WHERE HouseID = " + std::to_string(id) +
                " AND iWindow = " + std::to_string(o);
            ExpectStored(batch.windowArea[o], Stored("SELECT Area" + row), AREA_QUANTITY);
            ExpectStored(batch.uFactor[o], Stored("SELECT Ufactor" + row), UFACTOR_QUANTITY);
            ExpectStored(batch.shgf[o], Stored("SELECT SHGC" + row), 0);
            ExpectStored(batch.cfm[o], Stored("SELECT Infiltration" + row), AIR_LEAKAGE_QUANTITY);
            // The simulation numbers the solar gain controls from 0, the library from 1.
            EXPECT_EQ(batch.shadingType[o],
                      std::to_string(std::stol(Texts("SELECT SolarGainControl" + row).at(0)) - 1));
        }

        // Typed as a user types it, in the focused edit, so that the calculation ends the typing
        // of that edit and no other.
        const std::vector<std::string> edited = FormDeck(id, [](CInputView& form) {
            auto* floorArea = form.Control<QLineEdit>(IDC_FLOOR_AREA);
            floorArea->setFocus();
            floorArea->setText("2000");
        });
        ASSERT_EQ(edited.size(), batchDeck.size());
        for (size_t line = 0; line < edited.size(); ++line) {
            if (batchDeck[line].starts_with("##set1 Flr_Area"))
                EXPECT_EQ(edited[line], "##set1 Flr_Area             2000\r");
            else
                EXPECT_EQ(edited[line], batchDeck[line]);
        }
    }
};

TEST_F(CalculationInputs, TheFormAndTheBatchWriteOneDeckForAStoredHouse) {
    for (long id : {1, 2, 3})
        ExpectOneDeck(id);
}

// The house type, HVAC and foundation lists show their tables in order, but a house names its
// rows by ID: with IDs that are not list positions and two entries of one name, both roads
// still hand the engine the house's own rows.
TEST_F(CalculationInputs, TheHousesRowsGoInByIdNotByPositionOrName) {
    Execute("DELETE FROM LOOKUP_HouseType WHERE ID = 1");
    Execute("DELETE FROM LOOKUP_HVACSystemType WHERE ID = 0");
    Execute("UPDATE LOOKUP_HVACSystemType SET Description = 'Electric Resistance' WHERE ID = 1");
    Execute("DELETE FROM LOOKUP_Foundation WHERE ID = 0");
    Execute("UPDATE LOOKUP_Foundation SET Name = 'Crawlspace' WHERE ID = 2");
    Execute("UPDATE DOMVIK_House SET HVACSystemType = 1, FoundationType = 1 WHERE ID IN (1, 3)");
    Execute("UPDATE DOMVIK_House SET HVACSystemType = 2 WHERE ID = 2");
    // House 2: house type 4 fourth in its list, HVAC 2 second and of its namesake's name,
    // foundation 2 second and of its namesake's name; house 3: house type 2 second.
    ASSERT_EQ(Texts("SELECT HouseTypeID, HVACSystemType, FoundationType FROM DOMVIK_House "
                    "WHERE ID IN (2, 3) ORDER BY ID"),
              (std::vector<std::string>{"4", "2", "2", "2", "1", "1"}));
    for (long id : {1, 2, 3})
        ExpectOneDeck(id);
}

// A result is one single-precision number with one text: the form and the batch store it as the
// same number, the number of the text the run gave, and the stored house shows that text again.
TEST_F(CalculationInputs, TheFormAndTheBatchStoreAResultAsOneNumber) {
    const auto stored = [this] {
        std::vector<double> values;
        CDbRecordset rs(&direct);
        rs.Open("SELECT Results FROM DOMVIK_Results WHERE HouseID = 2 ORDER BY rowid");
        for (; !rs.IsEOF(); rs.MoveNext())
            values.push_back(rs.GetFieldValue(0).AsDouble());
        return values;
    };
    CCalcResults batch(0);
    ASSERT_FALSE(BatchDeck(2, batch).empty());
    const std::vector<double> byBatch = stored();

    CInputView* form = ShowForm(2);
    ASSERT_TRUE(form);
    frame->Router().Route(ID_CALCULATE_RESULTS);
    const CCalcResults run = *CInputViewProbe(*form).calcResults;
    ASSERT_TRUE(run.resultsCurrent);
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(stored(), byBatch);
    ASSERT_EQ(byBatch.size(), 4u);
    const CCalcResults& shown = *CInputViewProbe(*form).calcResults;
    for (size_t k = 0; k < byBatch.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(run.resultValue[k], batch.resultValue[k]);
        EXPECT_EQ(byBatch[k], std::stod(run.resultValue[k]));
        EXPECT_EQ(shown.resultValue[k], run.resultValue[k]);
    }
}

// Copy in the rate library makes a second rate of the same name: the house shows, prices and
// stores the rate of the ID it names, whichever of the two that is.
TEST_F(CalculationInputs, TwoRatesOfOneNameAreEachPickedAndStoredWithTheirOwnCost) {
    Execute("INSERT INTO LOOKUP_ElectricRates (ID, Name, Rate) VALUES (90, 'Illinois', 0.99)");
    Execute("INSERT INTO LOOKUP_GasRates (ID, Name, Rate) VALUES (90, 'Illinois', 2.5)");
    const std::string house = " FROM DOMVIK_House WHERE ID = 1";
    const auto expectShown = [this](CInputView& form, int id, const char* elec, const char* gas) {
        EXPECT_EQ(form.Control<QComboBox>(IDC_ELECTRIC_RATE_LIST)->currentData().toInt(), id);
        EXPECT_EQ(form.Control<QComboBox>(IDC_GAS_RATE_LIST)->currentData().toInt(), id);
        EXPECT_EQ(form.Control<QLineEdit>(IDC_ELECTRIC_COST)->text().toStdString(), elec);
        EXPECT_EQ(form.Control<QLineEdit>(IDC_GAS_COST)->text().toStdString(), gas);
    };
    // House 1 names the first "Illinois" rates; a save of it keeps them.
    CInputView* form = ShowForm(1);
    ASSERT_TRUE(form);
    expectShown(*form, 8, "0.150", "1.250");
    form->recordModified = true;
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_EQ(Texts("SELECT ElecCostID, ElectCost, GasCostID, GasCost" + house),
              (std::vector<std::string>{"8", "0.150000", "8", "1.250000"}));
    ExpectOneDeck(1);

    struct Case {
        int id;
        const char* elecText;
        const char* gasText;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {90, "0.990", "2.500", {"90", "0.990000", "90", "2.500000"}},
        {8, "0.150", "1.250", {"8", "0.150000", "8", "1.250000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        form = ShowForm(1);
        ASSERT_TRUE(form);
        for (int listId : {IDC_ELECTRIC_RATE_LIST, IDC_GAS_RATE_LIST}) {
            auto* list = form->Control<QComboBox>(listId);
            const int index = list->findData(c.id);
            ASSERT_GT(index, 0);
            list->setCurrentIndex(index);
            Q_EMIT list->activated(index);
        }
        expectShown(*form, c.id, c.elecText, c.gasText);
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_EQ(Texts("SELECT ElecCostID, ElectCost, GasCostID, GasCost" + house), c.stored);
        // Shown again by its ID, and priced alike by the form and the batch.
        form = ShowForm(1);
        ASSERT_TRUE(form);
        expectShown(*form, c.id, c.elecText, c.gasText);
        ExpectOneDeck(1);
    }
}

// A window row names a library window or solar gain control that the library no longer has: the
// form shows no entry for it, keeps its ID when saved, and refuses to calculate it, as the batch
// does, both naming the row.
TEST_F(CalculationInputs, ARowWhoseLibraryRowIsGoneIsRefusedByTheFormAndTheBatch) {
    struct Case {
        const char* change;
        const char* undo;
        const char* row;
        int list; // the row's list that shows no entry
        const char* kept;
        std::string formError;
    };
    const Case cases[] = {
        {"UPDATE DOMVIK_WindowList SET SolarGainControl = 9 WHERE HouseID = 2 AND iWindow = 4",
         "UPDATE DOMVIK_WindowList SET SolarGainControl = 1 WHERE HouseID = 2 AND iWindow = 4",
         "Skylight solar gain control", windowRows[4].solarGain,
         "SELECT SolarGainControl FROM DOMVIK_WindowList WHERE HouseID = 2 AND iWindow = 4",
         "Error: Can't find Skylight solar gain control 9"},
        {"DELETE FROM LOOKUP_Window WHERE ID = 22", "", "North window type", windowRows[0].typeList,
         "SELECT WindowID FROM DOMVIK_WindowList WHERE HouseID = 2 AND iWindow = 0",
         "Error: Can't find North window type 22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Execute(c.change);
        const std::vector<std::string> stored = Texts(c.kept);

        CInputView* form = ShowForm(2);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Control<QComboBox>(c.list)->currentIndex(), -1);
        EXPECT_EQ(FormCalculationError(), c.formError);
        form->recordModified = true;
        frame->Router().Route(ID_SAVE_RECORD);
        EXPECT_EQ(Texts(c.kept), stored);

        const std::string logText = BatchLogOfHouse2();
        EXPECT_NE(logText.find(std::string("House 2 Phoenix Two-Story: the ") + c.row + " " +
                               c.formError.substr(c.formError.rfind(' ') + 1) +
                               " is missing from the library"),
                  std::string::npos)
            << logText;
        EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 2 AND Results <> 0"),
                  0);
        if (*c.undo)
            Execute(c.undo);
    }
}

// Numbers of house 2 that the simulator does not take, written by another program into the
// library window its North row names and into the row: the form refuses Calculate, the batch
// logs the house, both with one text that names the window group, the field and the range, before
// any deck is written; a save leaves the number as stored. A form's refusal points at the row's
// window type where the number is the library window's, which is not typed over.
TEST_F(CalculationInputs, ANumberTheSimulatorRefusesStopsTheFormAndTheBatchWithOneText) {
    struct Case {
        const char* library; // the SET of window 22, when it changes
        const char* row;     // the SET of house 2's North row
        bool libraryRow;     // the row shows the library window's values
        const char* refusal;
    };
    const Case cases[] = {
        {"SHGC = 1.5", "SHGC = 1.5", true, "North SHGC must be from 0 to 1."},
        {"SHGC = -1", "SHGC = -1", true, "North SHGC must be from 0 to 1."},
        {"Ufactor = 30", "Ufactor = 30", true, "North U-factor must be from 0 to 5 Btu/h-ft2-F."},
        {"Ufactor = 'nan'", "Ufactor = 'nan'", true, "North U-factor is not a number."},
        // 200 l/s-m2
        {nullptr, "Infiltration = 200", false, "North Air Leakage must be from 0 to 20 cfm/ft2."},
    };
    const std::filesystem::path deck = work / "doe2" / "inputfin.inp";
    const std::string northRow = " WHERE HouseID = 2 AND iWindow = 0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.library)
            Execute(std::string("UPDATE LOOKUP_Window SET ") + c.library + " WHERE ID = 22");
        Execute(std::string("UPDATE DOMVIK_WindowList SET ") + c.row + northRow);
        const std::string windows = "SELECT * FROM DOMVIK_WindowList ORDER BY HouseID, iWindow";
        const std::vector<std::string> stored = Texts(windows);
        std::filesystem::remove(deck);

        CInputView* form = ShowForm(2);
        ASSERT_TRUE(form);
        // No number shows as "NaN": the locked rows show North's values.
        for (size_t o = 0; o < 4; ++o)
            EXPECT_FALSE(form->Control<QLineEdit>(windowRows[o].uFactor)
                             ->text()
                             .contains("nan", Qt::CaseInsensitive));
        ExpectCalculateRefusedAndSaveDone(
            *form, c.refusal, c.libraryRow ? windowRows[0].typeList : windowRows[0].airLeakage);
        EXPECT_FALSE(std::filesystem::exists(deck));
        ExpectBatchRefusesHouse2(c.refusal, deck);
        EXPECT_EQ(Texts(windows), stored);
        EXPECT_EQ(Count("SELECT count(*) FROM DOMVIK_Results WHERE HouseID = 2 AND Results <> 0"),
                  0);
        Execute("UPDATE LOOKUP_Window SET Ufactor = 1.65, SHGC = 0.26 WHERE ID = 22");
        Execute("UPDATE DOMVIK_WindowList SET Ufactor = 1.65, SHGC = 0.26, Infiltration = 1.02" +
                northRow);
    }
}

// A rate of house 2 written as 'nan' by another program, the house naming no library rate: the
// form shows a mark and refuses Calculate at the rate's edit with the batch's text; a save keeps
// the rate as stored.
TEST_F(CalculationInputs, ARateThatIsNoNumberStopsTheFormAndTheBatchWithOneText) {
    const struct {
        const char* set;
        int edit;
        const char* refusal;
    } cases[] = {
        {"ElecCostID = -1, ElectCost = 'nan'", IDC_ELECTRIC_COST, "Electric Cost is not a number."},
        {"GasCostID = -1, GasCost = 'nan'", IDC_GAS_COST, "Gas Cost is not a number."},
    };
    const std::filesystem::path deck = work / "doe2" / "inputfin.inp";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        Execute(std::string("UPDATE DOMVIK_House SET ") + c.set + " WHERE ID = 2");
        const std::vector<std::string> stored = Texts("SELECT * FROM DOMVIK_House");
        std::filesystem::remove(deck);

        CInputView* form = ShowForm(2);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Control<QLineEdit>(c.edit)->text().toStdString(), "***");
        ExpectCalculateRefusedAndSaveDone(*form, c.refusal, c.edit);
        ExpectBatchRefusesHouse2(c.refusal, deck);
        EXPECT_EQ(Texts("SELECT * FROM DOMVIK_House"), stored);
        Execute("UPDATE DOMVIK_House SET ElecCostID = 3, ElectCost = 0.14, GasCostID = 3, "
                "GasCost = 1.93 WHERE ID = 2");
    }
}

// A library window the form refuses, picked for a house: the save stores none of its values, as
// it would store none typed.
TEST_F(CalculationInputs, ASaveNeverCopiesALibraryValueTheFormRefuses) {
    Execute("UPDATE LOOKUP_Window SET SHGC = 1.5 WHERE ID = 22");
    const std::vector<std::string> stored = Texts("SELECT * FROM DOMVIK_WindowList");
    CInputView* form = ShowForm(1);
    ASSERT_TRUE(form);
    auto* type = form->Control<QComboBox>(windowRows[0].typeList);
    const int item = type->findText("22:", Qt::MatchStartsWith);
    ASSERT_GT(item, 0);
    type->setCurrentIndex(item);
    Q_EMIT type->activated(item);
    EXPECT_EQ(form->Control<QLineEdit>(windowRows[2].shgc)->text().toStdString(), "1.50");
    answers.Message(IDOK);
    frame->Router().Route(ID_SAVE_RECORD);
    EXPECT_TRUE(answers.Done());
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "North SHGC must be from 0 to 1.");
    EXPECT_TRUE(form->recordModified);
    EXPECT_EQ(Texts("SELECT * FROM DOMVIK_WindowList"), stored);
    form->recordModified = false;
}

} // namespace
