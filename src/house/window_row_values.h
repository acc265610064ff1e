#pragma once

// The four numbers of a house's window row as stored, and the texts the house form shows for
// them. The edits round what they show, so a save writes a stored number back unchanged where
// its edit still shows what it would show for it now, and reads the text only where it differs.

#include <optional>
#include <string>

struct WindowRowTexts {
    std::string area;
    std::string uFactor;
    std::string shgc;
    std::string airLeakage;
};

struct WindowRowValues;

// The numbers (SI) that a row's edits still stand for because they show the text the form set
// for them; none where the user typed another.
struct WindowRowKept {
    std::optional<float> area;
    std::optional<float> uFactor;
    std::optional<float> shgc;
    std::optional<float> airLeakage;

    // The kept numbers, and the typed ones where none is kept.
    WindowRowValues Or(const WindowRowValues& typed) const;
    // The calculation inputs likewise: the deck text of a kept number, else the typed text.
    WindowRowTexts DeckTextsOr(const WindowRowTexts& typed) const;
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
    // Each of these numbers where `shown` holds its display text for floorArea.
    WindowRowKept KeptWhereShown(const WindowRowTexts& shown, float floorArea) const;
};
