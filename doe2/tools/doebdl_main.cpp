// The building-description processor, run in the DOE-2 directory without arguments.
#include "bdl_processor.h"

#include <filesystem>

int main() {
    return CBdlProcessor(std::filesystem::current_path()).Run();
}
