#pragma once

// The range of a window or rate library value that the calculation can use. The detail views
// refuse a value outside it at save, and the window import skips a window that has one:
//     if (!CLibraryValueRule::Shgc().Accept(shgc, *shgcEdit)) // "SHGC must be from 0 to 1."
//         return;                                             // nothing is written

#include <string>
#include <utility>

class QWidget;

class CLibraryValueRule {
public:
    static CLibraryValueRule UFactor();
    static CLibraryValueRule Shgc();
    // A width, height or area, named as its form labels it.
    static CLibraryValueRule Size(std::string field);
    // A utility cost, named as its form labels it.
    static CLibraryValueRule Rate(std::string field);

    // Why the value cannot be stored, naming the field and its allowed range; empty when it can.
    std::string Refusal(double value) const;
    // True when the value may be stored; otherwise tells the user why and puts the focus on the
    // control that holds it.
    bool Accept(double value, QWidget& control) const;

private:
    enum class Range { AboveZero, ZeroToOne, ZeroOrAbove };
    CLibraryValueRule(std::string field, Range range) : field(std::move(field)), range(range) {}

    std::string field;
    Range range;
};
