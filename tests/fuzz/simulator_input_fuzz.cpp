// The simulator's input readers: the first byte picks the reader, the rest is its file.
//   0  the keyword file, then a check of a value against it
//   1  the library, then look-ups in it
//   2  the building description, then the house model built from it with the shipped library
//   3  the window data file, looked up for a window ID
// The simulator reports whatever these throw as an input error; anything else is a finding.
#include "building_description.h"
#include "fuzz/fuzz_folder.h"
#include "house_model.h"
#include "keyword_table.h"
#include "simulation_library.h"

#include <stdexcept>

namespace {

std::filesystem::path Shipped(const char* name) {
    return std::filesystem::path(DOMVIK_DOE2_DATA) / name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const CSimulationLibrary library = CSimulationLibrary::Load(Shipped("nfrc900.lib"));
    const std::string_view text = FuzzText(data + 1, size - 1);
    const auto file = WriteFuzzFile("input.tmp", text);
    try {
        switch (data[0] % 4) {
        case 0: {
            const CKeywordTable table = CKeywordTable::Load(file);
            for (const std::string& keyword : table.RequiredKeywords())
                table.Check(keyword, "1e300");
            break;
        }
        case 1: {
            const CSimulationLibrary loaded = CSimulationLibrary::Load(file);
            loaded.Shading(0);
            loaded.BaseWindow("1901");
            loaded.Construction("WALL", "wall_r13");
            break;
        }
        case 2:
            CHouseModel::Build(CBuildingDescription::Load(file), library, Shipped("window.dat"));
            break;
        default:
            CWindowFrames::FrameFraction(file, size > 1 ? data[1] : 0);
            break;
        }
    } catch (const std::exception&) {
    }
    return 0;
}
