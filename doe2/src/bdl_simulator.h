#pragma once

#include <filesystem>

// The simulator: reads the processor's building description (refusing one made from another
// deck), the weather, the library and the window data of the run folder, simulates the year hour
// by hour and writes its report to "output": the design parameters of the sizing pass, or the
// monthly loads of the house, its basement and, by orientation, of each orientation's windows.
class CBdlSimulator {
public:
    explicit CBdlSimulator(std::filesystem::path runFolder) : runFolder(std::move(runFolder)) {}

    // 0 when the report was written, with whatever stopped the simulation (input errors, a
    // missing or stale description, unreadable weather or library) marked in it as an error;
    // 1 when the report cannot be written.
    int Run();

private:
    std::filesystem::path runFolder;
};
