// The simulator, run in the DOE-2 directory without arguments.
#include "bdl_simulator.h"

#include <filesystem>

int main() {
    return CBdlSimulator(std::filesystem::current_path()).Run();
}
