// The macro and building-description processor, as the DOE-2 directory holds it: the shipped
// keyword file, the input as the deck up to its first NUL byte and, after it, the template that
// the deck's first include reads. Whatever the deck, the processor ends with a listing and,
// unless its inputs cannot be read, a description the simulator can load.
#include "bdl_processor.h"
#include "building_description.h"
#include "engine/doe2_files.h"
#include "fuzz/fuzz_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_DOE2_DATA) / "bdlkey.bin",
                                   FuzzFolder() / doe2files::kKeywordCopy,
                                   std::filesystem::copy_options::overwrite_existing);
        WriteFuzzFile("walls.inc", "##set1 Wall wall_r13\r\nWALL-CONST = #{Wall}\r\n");
        return true;
    }();
    (void)prepared;
    const std::string_view input = FuzzText(data, size);
    const auto split = input.find('\0');
    WriteFuzzFile(doe2files::kProgramDeck, input.substr(0, split));
    std::error_code ignored;
    std::filesystem::remove(FuzzFolder() / doe2files::kTemplateCopy, ignored);
    if (split != std::string_view::npos)
        WriteFuzzFile(doe2files::kTemplateCopy, input.substr(split + 1));

    if (CBdlProcessor(FuzzFolder()).Run() != 0)
        std::abort();
    CBuildingDescription::Load(FuzzFolder() / CBuildingDescription::kFileName);
    return 0;
}
