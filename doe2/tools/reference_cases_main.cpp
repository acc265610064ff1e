// Runs the residential reference cases through the DOE-2 programs of the build and prints their
// annual loads beside the acceptance ranges:
//   reference-cases [--csv] [--check] [--margin SHARE] REFERENCE-FOLDER
// REFERENCE-FOLDER holds ranges.csv and the weather files. --csv prints case,climate,quantity,
// value lines instead of the table; --check makes the exit code 1 when a given range is missed;
// --margin asks of every range that the value keep SHARE of the range's width (0.05 for 5 %)
// to spare on both sides.
#include "reference_case_runner.h"
#include "reference_case_set.h"
#include "reference_table.h"
#include "text_fields.h"

#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    bool csv = false;
    bool check = false;
    bool understood = true;
    std::optional<double> margin;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--csv")
            csv = true;
        else if (argument == "--check")
            check = true;
        else if (argument == "--margin" && i + 1 < argc && !margin)
            margin = textfields::ParseNumber(argv[++i]).value_or(-1);
        else if (folder.empty() && !argument.starts_with("--"))
            folder = argument;
        else
            understood = false;
    }
    if (!understood || folder.empty()) {
        std::cerr << "usage: reference-cases [--csv] [--check] [--margin SHARE] REFERENCE-FOLDER\n";
        return 2;
    }
    try {
        CReferenceTable table(std::filesystem::path(folder) / "ranges.csv");
        if (margin)
            table.RequireMargin(*margin);
        CReferenceCaseRunner runner(DOE2_DIR, folder);
        for (const CReferenceCase& run : CReferenceCaseSet::All())
            table.Add(run.name, run.climate, run.Quantity(), runner.AnnualLoad(run));
        if (csv)
            table.PrintCsv(std::cout);
        else
            table.Print(std::cout);
        return check && !table.RangesHold() ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "reference-cases: " << e.what() << '\n';
        return 2;
    }
}
