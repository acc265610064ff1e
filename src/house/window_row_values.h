#pragma once

// The four numbers of a house's window row as stored, and the texts the house form shows for
// them. The edits round what they show, so a save writes a stored number back unchanged where
// its edit still shows what it would show for it now, and reads the text only where it differs.

#include <string>

struct WindowRowTexts {
    std::string area;
    std::string uFactor;
    std::string shgc;
    std::string airLeakage;
};

struct WindowRowValues {
    // SI units: m2, W/m2-C, a fraction, and the air leakage's SI unit.
    float area = 0;
    float uFactor = 0;
    float shgc = 0;
    float airLeakage = 0;

    // The texts in the display units and area mode in force; a percent area is a share of
    // floorArea (m2).
    WindowRowTexts DisplayTexts(float floorArea) const;
    // Each value of these where `shown` holds its display text for floorArea, else the one of
    // `typed`.
    WindowRowValues KeptWhereShown(const WindowRowTexts& shown, const WindowRowValues& typed,
                                   float floorArea) const;
    // The calculation inputs likewise: the deck text of each value where `shown` holds its
    // display text for floorArea, else the one of `typed`.
    WindowRowTexts DeckTextsWhereShown(const WindowRowTexts& shown, const WindowRowTexts& typed,
                                       float floorArea) const;
};
