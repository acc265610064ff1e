#pragma once

// The range of a window or rate value that the calculation can use, for the library detail
// views, the window import and the house form alike. A value is judged as it will be stored:
// the columns are written with six decimals, so a value that would be stored as 0 is refused
// like 0, and they are single precision, so a value beyond that range in any unit it is stored or
// shown in is refused too.
//     if (!CLibraryValueRule::Shgc().Accept(shgc, *shgcEdit)) // "SHGC must be from 0 to 1."
//         return;                                             // nothing is written
// In a data exchange the refusal ends the exchange as a number that does not read does:
//     CLibraryValueRule::Rate("Gas Cost", "$/Therm").Check(dx, IDC_GAS_COST, gasRate);

#include <string>
#include <utility>

class CDataExchange;
class QWidget;

class CLibraryValueRule {
public:
    // A window's U-factor in W/m2-C: above 0 and within the range the simulator takes.
    static CLibraryValueRule UFactor(std::string field = "Ufactor");
    static CLibraryValueRule Shgc();
    // A width, height or area in the SI unit of its quantity, named as its form labels it.
    static CLibraryValueRule Size(std::string field, int quantity);
    // A utility cost per unit of energy, named and with its unit as its form labels them.
    static CLibraryValueRule Rate(std::string field, std::string unit);
    // A number from low to high in the unit the field is typed in, named as the form names it.
    static CLibraryValueRule Within(std::string field, double low, double high, std::string unit);

    // Why the value cannot be stored, naming the field and its allowed range; empty when it can.
    std::string Refusal(double value) const;
    // True when the value may be stored; otherwise tells the user why and puts the focus on the
    // control that holds it.
    bool Accept(double value, QWidget& control) const;
    // The same inside a data exchange that takes values back: a refused value shows the reason,
    // puts the focus on control id and ends the exchange.
    void Check(CDataExchange& dx, int id, double value) const;

private:
    enum class Range { AboveZero, UFactor, ZeroToOne, Within };
    CLibraryValueRule(std::string field, Range range, int quantity = 0)
        : field(std::move(field)), range(range), quantity(quantity) {}

    std::string field;
    Range range;
    // The unit quantity of a value given in SI units, which is also shown in inch-pound units;
    // 0 for a value shown as it is.
    int quantity;
    // The bounds and unit of Within.
    double low = 0;
    double high = 0;
    std::string unit;
};
