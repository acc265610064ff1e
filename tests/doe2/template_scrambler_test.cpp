#include "template_scrambler.h"

#include "engine/template_copier.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

// The shipped standard template, scrambled at build time, is unscrambled by the engine's copier
// back into the plain text kept in the repository.
TEST(TemplateScrambler, EngineRestoresTheShippedTemplate) {
    TempWorkplace place;
    const auto plain = std::filesystem::path(DOMVIK_SOURCE_DIR) / "doe2/template/DOMVIKTemplate.d2";
    const auto shipped = std::filesystem::path(DOE2_DIR) / "data/DOMVIKTemplate.d2";
    EXPECT_NE(TempWorkplace::ReadFile(shipped), TempWorkplace::ReadFile(plain));
    EXPECT_EQ(CopyDescrambled(shipped.string(), (place / "template.d2").string()), 1);
    EXPECT_EQ(TempWorkplace::ReadFile(place / "template.d2"), TempWorkplace::ReadFile(plain));

    // Every byte value survives, across more than one turn of the key.
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += static_cast<char>(i);
    place.WriteFile("all.d2", CTemplateScrambler::Scramble(bytes));
    EXPECT_EQ(CopyDescrambled((place / "all.d2").string(), (place / "out.d2").string()), 1);
    EXPECT_EQ(TempWorkplace::ReadFile(place / "out.d2"), bytes);
}
