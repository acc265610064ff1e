#pragma once

#include "reference_case_set.h"

#include <filesystem>
#include <map>
#include <string>

// Runs reference cases through the two DOE-2 programs in a private run folder: the data files
// and the climates' weather laid out once, then per case the deck written, the processor and
// the simulator run, and the annual load read from the simulator's report.
class CReferenceCaseRunner {
public:
    // Throws std::runtime_error naming what could not be prepared.
    CReferenceCaseRunner(const std::filesystem::path& doe2Directory,
                         const std::filesystem::path& referenceFolder);
    ~CReferenceCaseRunner();
    CReferenceCaseRunner(const CReferenceCaseRunner&) = delete;
    CReferenceCaseRunner& operator=(const CReferenceCaseRunner&) = delete;

    // The case's annual heating (AC) or cooling (AL) load, MBtu, of the house and its basement.
    // Throws std::runtime_error with the programs' complaint.
    double AnnualLoad(const CReferenceCase& run);

private:
    std::filesystem::path doe2Directory;
    std::filesystem::path referenceFolder;
    std::filesystem::path folder;
    std::map<std::string, std::filesystem::path> weather; // converted, by climate
};
