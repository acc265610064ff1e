/*
 * Checks what CopyDescrambled returns and leaves on disk: 0 for an unmarked source copied as it
 * is, 1 for a marked one unscrambled, -1 for a refusal. Scramble builds the marked inputs from the
 * shared key, so expected bodies stay plain text. The table's cases each get a fresh
 * TempWorkplace.
 */
#include "engine/template_copier.h"
#include "engine/template_key.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>

namespace {

// Subtracts key bytes modulo 256: 2 under a key byte of 5 is stored as 253. The key starts with
// the given text, so pass the body without its marker line.
std::string Scramble(const std::string& plain) {
    std::string stored = plain;
    const auto& key = templatekey::kScrambleKey;
    for (size_t j = 0; j < stored.size(); ++j)
        stored[j] = static_cast<char>(static_cast<unsigned char>(stored[j]) - key[j % key.size()]);
    return stored;
}

} // namespace

TEST(TemplateCopierTest, CopiesPlainAndUnscramblesMarkedTemplates) {
    using namespace std::string_literals;
    // The s suffix keeps the NUL byte; a plain literal would end the body there.
    const std::string body = "INPUT ..\n##include x\n\xff\x00 twelve+ bytes\n"s;
    // 12 + 187 = 199 characters, with no line feed before the body.
    const std::string longMarkerLine = "DomVikBinary" + std::string(187, 'x');
    const struct {
        const char* what;
        std::string source;
        int result;
        std::string copy;
    } cases[] = {
        {"plain", "line one\r\nline two\n", 0, "line one\r\nline two\n"},
        {"marker in another case", "domvikbinary\nabc", 0, "domvikbinary\nabc"},
        {"empty source", "", 0, ""},
        {"marker only", "DomVikBinary rest of line\n", 1, ""},
        {"marker without line feed", "DomVikBinary", 1, ""},
        // The key restarts at the twelfth body byte; 0xFF and 0 bytes are copied like others.
        {"marked body", "DomVikBinary v2\n" + Scramble(body), 1, body},
        // A marker line longer than 199 characters: the rest of it starts the body.
        {"long marker line", longMarkerLine + Scramble("rest of line\nnext\n"), 1,
         "rest of line\nnext\n"},
    };
    for (const auto& c : cases) {
        TempWorkplace work;
        const auto source = work.WriteFile("t.d2", c.source);
        const auto copy = work / "template.d2";
        // With old content in place, the cases expecting an empty copy show that the target was
        // emptied.
        work.WriteFile("template.d2", "stale copy");
        EXPECT_EQ(CopyDescrambled(source, copy), c.result) << c.what;
        EXPECT_EQ(TempWorkplace::ReadFile(copy), c.copy) << c.what;
    }
}

TEST(TemplateCopierTest, RefusesMissingSourceUnwritableTargetAndCopyOntoItself) {
    TempWorkplace work;
    const auto plain = work.WriteFile("plain.d2", "plain");
    const auto marked = work.WriteFile("marked.d2", "DomVikBinary\n" + Scramble("abc"));
    EXPECT_EQ(CopyDescrambled(work / "missing.d2", work / "copy.d2"), -1);
    EXPECT_FALSE(std::filesystem::exists(work / "copy.d2"));
    EXPECT_EQ(CopyDescrambled(marked, work / "no-folder" / "copy.d2"), -1);
    // The same file by another path is never truncated by copying it onto itself.
    EXPECT_EQ(CopyDescrambled(plain, work.Dir() / "." / "plain.d2"), 0);
    EXPECT_EQ(TempWorkplace::ReadFile(plain), "plain");
    // Unscrambling would change the source itself, so this is refused where the plain file gives
    // 0.
    EXPECT_EQ(CopyDescrambled(marked, work.Dir() / "." / "marked.d2"), -1);
    EXPECT_EQ(TempWorkplace::ReadFile(marked), "DomVikBinary\n" + Scramble("abc"));
}
