/*
 * Checks CUGCell as a holder of values in which a set of property flags decides what the getters
 * show. Nearly every getter falls back to a default while its flag is clear, yet the value beneath
 * may survive and reappear once the flag is set. The first tests cover the fallbacks and the ties
 * between text, number and data type, the later ones how flags and values move when cells are
 * copied, merged or reset. Each test builds its own cells, so their order does not matter.
 */
#include "grid/cell/ug_cell.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Expected colours are read from the application palette instead of being fixed, so the tests hold
// under any desktop theme.
QColor System(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(role);
}

TEST(UGCell, FreshCellAnswersFallbacks) {
    CUGCell cell;
    EXPECT_EQ(cell.GetPropertyFlags(), 0u);
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_EQ(cell.GetTextLength(), 0);
    EXPECT_EQ(cell.GetLabel(), nullptr);
    // The preset text shows that a return of 1 leaves the caller's string untouched.
    std::string label = "kept";
    EXPECT_EQ(cell.GetLabelText(&label), 1);
    EXPECT_EQ(label, "kept");
    EXPECT_EQ(cell.GetDataType(), 1);
    EXPECT_EQ(cell.GetTextColor(), System(QPalette::Text));
    EXPECT_EQ(cell.GetBackColor(), System(QPalette::Base));
    EXPECT_EQ(cell.GetHighlightTextColor(), System(QPalette::HighlightedText));
    EXPECT_EQ(cell.GetHighlightBackColor(), System(QPalette::Highlight));
    EXPECT_EQ(cell.GetCellType(), 0);
    // Passing true tells an unset type (-1) from type 0, which the plain call cannot do.
    EXPECT_EQ(cell.GetCellType(true), -1);
    EXPECT_EQ(cell.GetParam(), -1);
    EXPECT_EQ(cell.GetAlignment(), 0);
    EXPECT_EQ(cell.GetFont(), nullptr);
    EXPECT_EQ(cell.GetNumber(), 0.0);
    // A cell that never held a block answers -1; once a block has been dropped the answer is 0, as
    // the extra memory test shows.
    EXPECT_EQ(cell.GetExtraMemorySize(), -1);
    short origin = 7;
    EXPECT_EQ(cell.GetJoinInfo(&origin, nullptr, nullptr), 1);
    EXPECT_EQ(origin, 7);
}

TEST(UGCell, SetTextMarksTextAndDataType) {
    CUGCell cell;
    // The type starts as 2 so that the later 1 can only come from SetText. A null text counts as
    // set and reads back as "", unlike the null pointer of a fresh cell.
    cell.SetDataType(2);
    cell.SetText(nullptr);
    ASSERT_NE(cell.GetText(), nullptr);
    EXPECT_STREQ(cell.GetText(), "");
    EXPECT_EQ(cell.GetDataType(), 1);
    EXPECT_TRUE(cell.HasProperty(UGProp::Text | UGProp::DataType));
}

TEST(UGCell, SetNumberFormatsWithDecimalPlaces) {
    struct Case {
        double value;
        int decimals; // -2: not set
        const char* text;
    };
    // With no decimal places set, six are shown. Exact halves go to the even digit, so 2.5 gives
    // "2" and 0.125 gives "0.12", and a negative value rounded to zero keeps its sign.
    const Case cases[] = {
        {1.0, -2, "1.000000"}, {1.0, 0, "1"},
        {3.14159, 2, "3.14"},  {-0.5, 0, "-0"},
        {2.5, 0, "2"},         {1234567.891, 1, "1234567.9"},
        {0.125, 2, "0.12"},    {3.14159, -2, "3.141590"},
    };
    for (const Case& c : cases) {
        CUGCell cell;
        if (c.decimals != -2) {
            cell.SetDecimalPlaces(static_cast<short>(c.decimals));
        }
        cell.SetNumber(c.value);
        EXPECT_STREQ(cell.GetText(), c.text) << c.value << " with " << c.decimals;
        EXPECT_EQ(cell.GetDataType(), 2);
    }
}

TEST(UGCell, NumberAndBoolReadTheText) {
    struct Case {
        const char* text;
        double number;
        bool boolean;
    };
    // The number is read from the front of the text: blanks and one sign are accepted and a
    // trailing unit is ignored, but "+-2" yields 0. The boolean is no plain test for nonzero: "t"
    // is true with number 0, while "0.5" is false.
    const Case cases[] = {
        {"TRUE", 0.0, true},     {"t", 0.0, true},          {"1", 1.0, true},
        {"1.000000", 1.0, true}, {"-3", -3.0, true},        {"", 0.0, false},
        {"F", 0.0, false},       {"0", 0.0, false},         {"0.5", 0.5, false},
        {"abc", 0.0, false},     {"  +12.5kg", 12.5, true}, {"1e3", 1000.0, true},
        {"+-2", 0.0, false},
    };
    for (const Case& c : cases) {
        CUGCell cell;
        cell.SetText(c.text);
        EXPECT_DOUBLE_EQ(cell.GetNumber(), c.number) << c.text;
        EXPECT_EQ(cell.GetBool(), c.boolean) << c.text;
    }
}

TEST(UGCell, HighlightBackFallsBackToOwnBackColour) {
    CUGCell cell;
    // The cell's own back colour comes before the palette's highlight colour, which a fresh cell
    // reports, and an explicit highlight colour comes before both.
    cell.SetBackColor(QColor(10, 20, 30));
    EXPECT_EQ(cell.GetHighlightBackColor(), QColor(10, 20, 30));
    cell.SetHighlightBackColor(QColor(1, 2, 3));
    EXPECT_EQ(cell.GetHighlightBackColor(), QColor(1, 2, 3));
}

TEST(UGCell, ClearedFlagsHideButKeepValues) {
    CUGCell cell;
    cell.SetText("1");
    cell.SetPropertyFlags(0);
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_EQ(cell.GetNumber(), 0.0);
    EXPECT_TRUE(cell.GetBool()); // reads the stored text regardless
    // Setting the bit alone brings the text back, so clearing flags erased nothing.
    cell.SetPropertyFlags(UGProp::Text);
    EXPECT_STREQ(cell.GetText(), "1");
}

TEST(UGCell, CopyReplacesTheSetOfPropertiesMergeLaysOver) {
    QFont font("Sans");
    CUGCell source;
    source.SetText("new");
    source.SetAlignment(UGAlign::Right);

    CUGCell copied;
    copied.SetFont(&font);
    copied.SetBackColor(QColor(1, 1, 1));
    source.CopyPropertiesTo(&copied);
    EXPECT_STREQ(copied.GetText(), "new");
    EXPECT_EQ(copied.GetAlignment(), UGAlign::Right);
    EXPECT_EQ(copied.GetFont(), nullptr); // hidden, not erased
    EXPECT_FALSE(copied.HasProperty(UGProp::BackColor));
    copied.SetPropertyFlags(copied.GetPropertyFlags() | UGProp::Font);
    // The same address comes back: the cell refers to the caller's font and does not own a copy,
    // so the font must outlive it.
    EXPECT_EQ(copied.GetFont(), &font);

    CUGCell merged;
    merged.SetFont(&font);
    merged.SetText("old");
    merged.MergePropertiesFrom(&source);
    EXPECT_STREQ(merged.GetText(), "new");
    EXPECT_EQ(merged.GetFont(), &font);
    EXPECT_EQ(merged.GetAlignment(), UGAlign::Right);

    // The same merge called from the source's side; the parameter is not set in the source and
    // therefore stays.
    CUGCell into;
    into.SetParam(5);
    source.MergePropertiesInto(&into);
    EXPECT_EQ(into.GetParam(), 5);
    EXPECT_STREQ(into.GetText(), "new");

    CUGCell from;
    from.SetParam(5);
    from.CopyPropertiesFrom(&source);
    // Copying takes over the source's flags as a whole, so the parameter is hidden and the
    // fallback -1 shows.
    EXPECT_EQ(from.GetParam(), -1);
    EXPECT_STREQ(from.GetText(), "new");
}

TEST(UGCell, ExtraMemoryIsCopiedByValueOrDropped) {
    const char block[] = "abcd";
    CUGCell source;
    source.SetExtraMemory(block, 4);

    CUGCell dest;
    dest.MergePropertiesFrom(&source);
    ASSERT_NE(dest.GetExtraMemory(), nullptr);
    // Separate addresses with equal bytes mean that each cell has its own block. The length is
    // passed explicitly because the four stored bytes have no terminator.
    EXPECT_NE(dest.GetExtraMemory(), source.GetExtraMemory());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(dest.GetExtraMemory()), 4), "abcd");
    EXPECT_EQ(dest.GetExtraMemorySize(), 4);

    // A source whose bit is set but that holds no block leaves the destination without one.
    CUGCell empty;
    empty.SetPropertyFlags(UGProp::ExtraMemory);
    dest.MergePropertiesFrom(&empty);
    EXPECT_EQ(dest.GetExtraMemory(), nullptr);
    EXPECT_EQ(dest.GetExtraMemorySize(), 0);

    source.ResetProperties();
    EXPECT_EQ(source.GetExtraMemory(), nullptr);
    EXPECT_EQ(source.GetExtraMemorySize(), 0); // a block was freed
}

TEST(UGCell, ResetKeepsHiddenValuesThatAreNotCleared) {
    CUGCell cell;
    cell.SetText("x");
    cell.SetAuxText("aux");
    cell.SetLabel("label");
    cell.SetCellType(3);
    cell.SetJoinInfo(1, 2, 3);
    cell.ResetProperties();
    EXPECT_EQ(cell.GetPropertyFlags(), 0u);
    EXPECT_EQ(cell.GetCellType(true), -1);
    // Raising the bits by hand uncovers what the reset left behind: text and label were emptied,
    // the auxiliary text survived, and the join offsets 2 and 3 became -1.
    cell.SetPropertyFlags(UGProp::Text | UGProp::AuxText | UGProp::Label | UGProp::Join);
    EXPECT_STREQ(cell.GetText(), "");
    EXPECT_STREQ(cell.GetAuxText(), "aux");
    EXPECT_STREQ(cell.GetLabel(), "");
    short origin = 0;
    int colOffset = 0;
    long rowOffset = 0;
    EXPECT_EQ(cell.GetJoinInfo(&origin, &colOffset, &rowOffset), 0);
    EXPECT_EQ(origin, 1);
    EXPECT_EQ(colOffset, -1);
    EXPECT_EQ(rowOffset, -1);
}

} // namespace
