#pragma once

// The rule for a number of a house or of a library row that a calculation uses, shared by the
// house form, the calculation of the form and of the batch, the library detail views and the
// window import. A value is judged as it will be stored: the columns are written with six
// decimals, so a value that would be stored as 0 is refused like 0, and they are single
// precision, so a value beyond that range in any unit it is stored or shown in is refused too. A
// number the simulator takes within a range is judged by that range (app/simulator_range.h).
//     if (!CValueRule::Shgc().Accept(shgc, *shgcEdit)) // "SHGC must be from 0 to 1."
//         return;                                      // nothing is written
// In a data exchange the refusal ends the exchange as a number that does not read does:
//     CValueRule::Rate("Gas Cost", "$/Therm").Check(dx, IDC_GAS_COST, gasRate);

#include <string>
#include <utility>

class CDataExchange;
class QWidget;
struct SimulatorRange;

class CValueRule {
public:
    // A window's U-factor in W/m2-C: above 0 and within the range the simulator takes.
    static CValueRule UFactor(std::string field = "Ufactor");
    // A window's SHGC, within the range the simulator takes.
    static CValueRule Shgc(std::string field = "SHGC");
    // A width, height or area in the SI unit of its quantity, named as its form labels it.
    static CValueRule Size(std::string field, int quantity);
    // A utility cost per unit of energy, named and with its unit as its form labels them.
    static CValueRule Rate(std::string field, std::string unit);
    // A number of a house in internal units, within the range the simulator takes.
    static CValueRule Simulated(std::string field, const SimulatorRange& range);
    // An area typed as a percentage of a floor area (m2, above 0): the simulator's range of the
    // area as such a share, its bounds rounded inward to two decimals.
    static CValueRule Share(std::string field, const SimulatorRange& range, double floorArea);
    // A number from low to high in the unit the field is typed in, named as the form names it.
    static CValueRule Within(std::string field, double low, double high, std::string unit);

    // Why the value cannot be stored, naming the field and its allowed range; empty when it can.
    std::string Refusal(double value) const;
    // True when the value may be stored; otherwise tells the user why and puts the focus on the
    // control that holds it.
    bool Accept(double value, QWidget& control) const;
    // The same inside a data exchange that takes values back: a refused value shows the reason,
    // puts the focus on control id and ends the exchange.
    void Check(CDataExchange& dx, int id, double value) const;

    // The unit quantity of the value in internal units; 0 for a value shown as it is.
    int Quantity() const { return quantity; }
    // The simulator's range of the value; none for a value it does not take.
    const SimulatorRange* Range() const { return simulated; }

private:
    CValueRule(std::string field, int quantity) : field(std::move(field)), quantity(quantity) {}

    std::string field;
    // The unit quantity of a value given in internal units, which is also shown in inch-pound
    // units; 0 for a value shown as it is.
    int quantity;
    bool aboveZero = false;
    // The simulator's range of the value; none for a value it does not take.
    const SimulatorRange* simulated = nullptr;
    // The bounds and unit of Within.
    bool within = false;
    double low = 0;
    double high = 0;
    std::string unit;
};
