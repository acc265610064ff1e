#pragma once

#include <filesystem>

// The building-description processor: expands the run folder's deck with its template, checks
// every keyword and value against the keyword file, writes its listing to "output" (input errors
// marked "*ERROR****" with the message on the next line) and the description for the simulator.
class CBdlProcessor {
public:
    explicit CBdlProcessor(std::filesystem::path runFolder) : runFolder(std::move(runFolder)) {}

    // 0 when the listing was written, whatever the input errors; 1 when the keyword file cannot
    // be read or the listing or hand-off cannot be written.
    int Run();

private:
    std::filesystem::path runFolder;
};
