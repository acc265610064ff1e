#pragma once

#include <filesystem>

// A stand-in DOE-2 program that never ends by itself: it logs its call to calls.log, records its
// process group in group.txt (both in its folder) and waits on a child that sleeps for a minute.
extern const char* const kHangingProgram;

// Writes the hanging program as file (made executable).
void WriteHangingProgram(const std::filesystem::path& file);

// The process group recorded in groupFile; 0 while the program has not recorded it yet.
long NamedProcessGroup(const std::filesystem::path& groupFile);

// Whether a live process of the group recorded in groupFile is left, once a killed one has had
// up to 20 s to die (a dead one waiting to be reaped does not count). A program stopped before it
// recorded its group leaves none to look for (group 0 would be the kernel's own threads).
bool ProcessGroupAlive(const std::filesystem::path& groupFile);

// Whether the process ends, waiting for its end for up to 20 s; one that does not is killed. A
// process already gone (and reaped) has ended.
bool ProcessEnds(long pid);
