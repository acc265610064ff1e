/*
 * Exports the results view's grid through the export dialog and checks the files that come out,
 * mostly by reading them back with ReadCsv. The fixture's constructor puts three houses on a list
 * and shows that list; Export then queues the dialog's script before it starts the export, since
 * the questions are answered from a queue during the call. Tests that change the database or the
 * unit system select the list again, so that the grid is loaded anew before the next export. The
 * output goes into the test's temporary workplace.
 */
#include "results_view_fixture.h"

#include "results/export_dlg.h"
#include "results/results_grid_layout.h"
#include "support/csv_reader.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Three houses of the list "Export": house 1 by orientation with gas heating in "Chicago, IL"
// and a template path with a blank, house 2 whole house only with a comma and a quote in its
// name, house 5 electric (heat pump) by orientation.
struct ResultsExport : ResultsViewFixture {
    // The base fixture has already opened the database and stored the results of houses 1 and 2,
    // so only the differences are added here.
    ResultsExport() {
        data.Execute("UPDATE DOMVIK_House SET Template = '/home/user/My Templates/house.d2'"
                     " WHERE ID = 1");
        // The comma and the quotes make the name a field that must be quoted, with its inner
        // quotes doubled, to survive a CSV file.
        data.Execute("UPDATE DOMVIK_House SET Name = 'Phoenix \"Sun\", Two-Story' WHERE ID = 2");
        // InsertResults derives orientation and type from the position, so the 6 x 4 entries must
        // stay in slot order: index 5 becomes orientation 5 / 4 + 1 = 2, type 5 % 4 + 1 = 2, the
        // "120" kWh.
        std::vector<StoredResult> electric;
        for (int o = 0; o < 6; ++o) {
            const bool whole = o == 0;
            electric.insert(electric.end(), {{whole ? "9000" : "300", "kWh"},
                                             {whole ? "2500" : "120", "kWh"},
                                             {whole ? "8.5" : "0.4", "kW"},
                                             {whole ? "3.1" : "0.2", "kW"}});
        }
        InsertResults(5, electric);
        data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID) VALUES"
                     " (10, 'Export', 1), (11, 'Export', 2), (12, 'Export', 5)");
        // The list rows are stored before the view opens so that findText can find "Export"; for
        // an absent name it gives -1, which would select nothing.
        view = ShowResults();
        auto* combo = view->Control<QComboBox>(1156);
        combo->setCurrentIndex(combo->findText("Export"));
        view->OnSelchangeListName();
    }

    // Runs the export with these choices in the dialog; a message may follow.
    void Export(const std::string& path, int format, bool append, bool names,
                bool message = false) {
        // The script runs inside ExportResultsGrid, after this call has returned, so it captures
        // the choices by value. Its click on OK has to finish the dialog, or the answerer reports
        // it as left open.
        answers.Dialog([=](QDialog& d) {
            auto& dialog = dynamic_cast<CExportDlg&>(d);
            dialog.Control<QLineEdit>(194)->setText(QString::fromStdString(path));
            dialog.Control<QComboBox>(373)->setCurrentIndex(format);
            dialog.Control<QAbstractButton>(375)->setChecked(append);
            dialog.Control<QAbstractButton>(374)->setChecked(names);
            dialog.Control<QAbstractButton>(IDOK)->click();
        });
        // Answers are used in order, so the message's comes after the dialog's. It is queued on
        // request only: an answer that no question uses up fails the test.
        if (message)
            answers.Message(IDOK);
        view->ExportResultsGrid();
    }

    CInputResultsView* view = nullptr;
};

TEST_F(ResultsExport, FilesMatchTheirGoldenCopiesAndEveryLineHasItsFields) {
    // The golden name also names the output file, so the cases do not write over one another.
    struct Case {
        const char* golden;
        int format;
        bool append;
        bool names;
    };
    const Case cases[] = {
        {"names.csv", 0, false, true},           {"no_names.csv", 0, false, false},
        {"names.txt", 1, false, true},           {"append_names.csv", 0, true, true},
        {"append_no_names.csv", 0, true, false},
    };
    // Value and unit: seven whole-house columns and ten window columns of each orientation.
    const size_t fields = 79 + 7 + 5 * 10;
    const std::filesystem::path golden =
        std::filesystem::path(DOMVIK_SOURCE_DIR) / "tests" / "results" / "golden";
    for (const Case& c : cases) {
        const std::filesystem::path file = work / c.golden;
        // An append case exports the same rows twice, first to a fresh file and then onto its end,
        // so its golden copy holds both exports.
        Export(file.string(), c.format, false, c.names);
        if (c.append)
            Export(file.string(), c.format, true, c.names);
        const std::string text = TempWorkplace::ReadFile(file);
        // With this variable set, even to nothing, the run rewrites the golden copies in the
        // source tree, and the comparison below then compares the text with itself. Binary mode
        // keeps the line ends as exported.
        if (std::getenv("DOMVIK_WRITE_GOLDEN"))
            std::ofstream(golden / c.golden, std::ios::binary) << text;
        EXPECT_EQ(text, TempWorkplace::ReadFile(golden / c.golden)) << c.golden;

        // The header and the data lines alike; without names the first line is empty.
        for (const auto& record : ReadCsv(text, c.format == 0 ? ',' : '\t')) {
            // ReadCsv returns an empty line as one empty field; no other short record is excused.
            if (record.size() != 1 || !record[0].empty()) {
                EXPECT_EQ(record.size(), fields) << c.golden;
            }
        }
    }
}

// Exports of one view share one layout: a whole-house-only list with "All" appended, and the
// same list in either unit system, give the same heading and as many fields on every line.
TEST_F(ResultsExport, ExportsOfOneViewLineUpWhateverTheirRowsAndUnits) {
    // Reads the whole file back, so after an appending export the records of the earlier one come
    // first.
    const auto exported = [this](const char* name, bool append = false) {
        Export((work / name).string(), 0, append, true);
        return ReadCsv(TempWorkplace::ReadFile(work / name));
    };
    // A record that starts with "ID" is a heading, of which an appended file has two; both must
    // equal the expected one field by field, while a house only needs the same number of fields.
    const auto expectLinedUp = [](const std::vector<std::vector<std::string>>& records,
                                  const std::vector<std::string>& heading) {
        for (const auto& record : records) {
            if (record.at(0) == "ID") {
                EXPECT_EQ(record, heading);
            } else {
                EXPECT_EQ(record.size(), heading.size()) << "house " << record[0];
            }
        }
    };
    const std::vector<std::vector<std::string>> ip = exported("ip.csv");
    // The heading and houses 1, 2 and 5, in that order, which the indexes below depend on.
    ASSERT_EQ(ip.size(), 4u);
    const std::vector<std::string>& heading = ip[0];
    // House 1 by orientation: South cooling and its unit under their heading and the empty
    // field after it. House 2, whole house only: "N/A" and an empty unit field in their place.
    const auto south =
        std::find(heading.begin(), heading.end(), "Window Annual Energy South Cooling");
    ASSERT_NE(south, heading.end());
    const auto at = static_cast<size_t>(south - heading.begin());
    EXPECT_EQ(heading.at(at + 1), "");
    EXPECT_EQ(ip[1].at(0), "1");
    EXPECT_EQ(ip[1].at(at + 1), "kWh");
    EXPECT_EQ(ip[2].at(1), "Phoenix \"Sun\", Two-Story");
    EXPECT_EQ(ip[2].at(at), "N/A");
    EXPECT_EQ(ip[2].at(at + 1), "");
    expectLinedUp(ip, heading);

    data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID) VALUES (20, 'Whole', 2)");
    // The view is initialised again so that its combo offers the new list "Whole".
    view->OnInitialUpdate();
    auto* combo = view->Control<QComboBox>(1156);
    combo->setCurrentIndex(combo->findText("Whole"));
    view->OnSelchangeListName();
    // Makes sure that the first export holds nothing but a whole-house-only row, the case that
    // could give a narrower layout.
    ASSERT_EQ(Ids(*view), std::vector<std::string>{"2"});
    exported("appended.csv");
    combo->setCurrentIndex(combo->findText("All"));
    view->OnSelchangeListName();
    const std::vector<std::vector<std::string>> appended = exported("appended.csv", true);
    // Heading and house 2 from the first export, then a second heading and the five houses of
    // "All": 2 + 1 + 5 = 8.
    ASSERT_EQ(appended.size(), 2u + 1 + 5);
    expectLinedUp(appended, heading);

    // The list is selected again after the switch so that the grid is filled in the new units.
    unitSystem = 1;
    combo->setCurrentIndex(combo->findText("Export"));
    view->OnSelchangeListName();
    const std::vector<std::vector<std::string>> si = exported("si.csv");
    ASSERT_EQ(si.size(), ip.size());
    // Electricity stays in kWh in either system, so the unit field must not move or change.
    EXPECT_EQ(si[1].at(at + 1), "kWh");
    expectLinedUp(si, heading);
}

TEST_F(ResultsExport, EmptyAndMissingCellsKeepEveryLineAtItsFieldCount) {
    // House 1, listed first, has no East window row: its East cells are empty. House 3 was
    // saved after an edit dropped its results.
    data.Execute("DELETE FROM DOMVIK_WindowList WHERE HouseID = 1 AND Orientation = 'East'");
    // Types 1 to 4 of orientation 1 are the whole-house slots; NULL units with a value of 0 are
    // what the grid has to show as missing.
    for (int i = 0; i < 4; ++i)
        data.Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                     "Results_Units, Results) VALUES (3, 1, " +
                     std::to_string(i + 1) + ", NULL, 0)");
    data.Execute("INSERT INTO DOMVIK_ResultsList (ID, Name, HouseID) VALUES (13, 'Export', 3)");
    view->OnSelchangeListName();
    // House 3 joined the list last but is shown third, so its record is number 3 after the
    // heading.
    ASSERT_EQ(Ids(*view), (std::vector<std::string>{"1", "2", "3", "5"}));
    // Confirms that the deleted window row really left an empty cell; otherwise the export below
    // would not cover that case.
    ASSERT_EQ(Cell(*view, 17, 0), "");

    const std::filesystem::path file = work / "missing.csv";
    Export(file.string(), 0, false, true);
    const std::vector<std::vector<std::string>> records = ReadCsv(TempWorkplace::ReadFile(file));
    ASSERT_EQ(records.size(), 5u);
    // The lines are measured against house 1's, the one with the empty East cells, so a field
    // dropped there shows up as a difference to the others.
    for (size_t line = 2; line < records.size(); ++line)
        EXPECT_EQ(records[line].size(), records[1].size()) << "line " << line;
    // House 3's whole-house values are "N/A", each with its empty unit field.
    const std::vector<std::string>& house3 = records[3];
    EXPECT_EQ(house3.at(3), "N/A");
    EXPECT_EQ(house3.at(4), "");
}

TEST_F(ResultsExport, TheExtensionIsAddedByTheFormatsRule) {
    struct Case {
        const char* chosen;
        int format;
        const char* written;
    };
    // A bare name gets the format's extension. A name that already has one keeps it, even in
    // capitals or when it belongs to neither format, as in "a.b".
    const Case cases[] = {
        {"results", 0, "results.csv"},
        {"Upper.CSV", 0, "Upper.CSV"},
        {"data.csv.old", 0, "data.csv.old"},
        {"out", 1, "out.txt"},
        {"a.b", 1, "a.b"},
    };
    for (const Case& c : cases) {
        Export((work / c.chosen).string(), c.format, false, true);
        EXPECT_TRUE(std::filesystem::exists(work / c.written)) << c.chosen;
    }
    EXPECT_FALSE(std::filesystem::exists(work / "Upper.CSV.csv"));
}

TEST_F(ResultsExport, OkWithoutAFileNameIsRefusedAndTheDialogStays) {
    const std::filesystem::path before = std::filesystem::current_path();
    // A bare ".csv" is relative to the current directory. Working inside the workplace makes a
    // file written by mistake land where the checks at the end look for it.
    std::filesystem::current_path(work.Dir());
    // No name, and the name a format change makes of no name.
    for (const char* path : {"", ".csv", ".TXT"}) {
        SCOPED_TRACE(path);
        answers.Dialog([path](QDialog& d) {
            auto& dialog = dynamic_cast<CExportDlg&>(d);
            bool ended = false;
            // A refused OK must not emit finished; the flag is read between the two clicks, before
            // Cancel sets it.
            QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
            dialog.Control<QLineEdit>(194)->setText(path);
            dialog.Control<QAbstractButton>(IDOK)->click();
            EXPECT_FALSE(ended);
            // The dialog is still open after the refusal, and a script must not leave it so.
            dialog.Control<QAbstractButton>(IDCANCEL)->click();
        });
        // Answers the message that the OK click raises while the script is running. That works
        // because the dialog's own answer has left the queue by then.
        answers.Message(IDOK);
        view->ExportResultsGrid();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, "Choose the file to export to with Browse...");
        // The answerer keeps its record across rounds, and each round expects exactly one message.
        answers.messages.clear();
    }
    std::filesystem::current_path(before);
    EXPECT_FALSE(std::filesystem::exists(work / ".csv"));
    EXPECT_FALSE(std::filesystem::exists(work / ".TXT"));
}

TEST_F(ResultsExport, AFileThatCannotBeWrittenIsReported) {
    const std::filesystem::path path = work / "missing" / "out.csv";
    // The folder "missing" does not exist, so the file cannot be opened; the last argument queues
    // the answer to the message this causes.
    Export(path.string(), 0, false, true, true);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "Unable to write the file " + path.string() + ".");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(ExportDlg, AFormatChangeSwapsTheExtensionOfTheLastComponent) {
    struct Case {
        const char* path;
        const char* extension;
        const char* result;
    };
    // A dot in a folder name does not count, and a name like ".csv" is all extension: it becomes
    // ".txt", where std::filesystem's replace_extension would make ".csv.txt".
    const Case cases[] = {
        {"out.csv", ".txt", "out.txt"},
        {"out.txt", ".csv", "out.csv"},
        {"name", ".txt", "name.txt"},
        {"", ".csv", ".csv"},
        {"", ".txt", ".txt"},
        {".csv", ".txt", ".txt"},
        {"/a.dir/name", ".csv", "/a.dir/name.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CExportDlg::ReplaceExtension(c.path, c.extension), c.result) << c.path;
}

TEST_F(ResultsExport, BrowseAsksForAFileOfTheFormat) {
    CExportDlg dialog;
    dialog.exportFormat = 1;
    dialog.appendToFile = 1;
    // The handlers are called directly and the dialog is never run, so the file question is the
    // only one that needs an answer.
    dialog.OnInitDialog();
    answers.File(work / "chosen.txt");
    dialog.OnButtonBrowse();
    ASSERT_EQ(answers.files.size(), 1u);
    const FileRequest& request = answers.files[0];
    EXPECT_EQ(request.defaultExtension, "txt");
    EXPECT_EQ(request.filters.size(), 3u);
    // The dialog is set to append, which keeps the existing contents, so there is nothing to
    // confirm.
    EXPECT_FALSE(request.confirmOverwrite);
    EXPECT_EQ(dialog.Control<QLineEdit>(194)->text().toStdString(), (work / "chosen.txt").string());

    // The format combo offers both formats; a change gives the path the new extension.
    auto* format = dialog.Control<QComboBox>(373);
    ASSERT_EQ(format->count(), 2);
    format->setCurrentIndex(0);
    dialog.OnSelchangeFormat();
    EXPECT_EQ(dialog.exportPath, (work / "chosen.csv").string());
}

} // namespace
