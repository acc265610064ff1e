// What a user changes moves heating and cooling the way building physics says. Each scenario
// runs one house twice, changed in one input, through the engine and both programs.
#include "doe2_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

enum ESlot { kHeat = 0, kCool = 1, kPeakHeat = 2, kPeakCool = 3 };

CHouseCase In(const char* city, const std::function<void(CHouseCase&)>& change = {}) {
    CHouseCase house;
    house.city = city;
    if (change)
        change(house);
    return house;
}

TEST(Doe2Physics, ChangesMoveLoadsTheWayPhysicsSays) {
    const struct {
        const char* what;
        CHouseCase smaller; // the house expected to give the smaller value
        CHouseCase larger;
        int slot;
        double atLeastTimes; // larger >= smaller x this
    } scenarios[] = {
        {"lower U lowers heating in a cold climate",
         In("Minneapolis", [](CHouseCase& h) { h.uFactor = 0.30; }),
         In("Minneapolis", [](CHouseCase& h) { h.uFactor = 1.10; }), kHeat, 1.05},
        {"lower SHGC lowers cooling in a hot climate",
         In("Phoenix", [](CHouseCase& h) { h.shgc = 0.25; }),
         In("Phoenix", [](CHouseCase& h) { h.shgc = 0.70; }), kCool, 1.05},
        {"lower SHGC raises heating in a cold climate",
         In("Minneapolis", [](CHouseCase& h) { h.shgc = 0.70; }),
         In("Minneapolis", [](CHouseCase& h) { h.shgc = 0.25; }), kHeat, 1.02},
        {"south windows save more heating than north ones in a cold climate",
         In("Minneapolis",
            [](CHouseCase& h) {
                h.area = {0, 0, 300, 0, 0};
            }),
         In("Minneapolis",
            [](CHouseCase& h) {
                h.area = {300, 0, 0, 0, 0};
            }),
         kHeat, 1.02},
        {"more window area raises the cooling peak", In("Phoenix"),
         In("Phoenix",
            [](CHouseCase& h) {
                h.area = {150, 150, 150, 150, 0};
            }),
         kPeakCool, 1.05},
        {"more air leakage raises heating",
         In("Chicago", [](CHouseCase& h) { h.airLeakage = 0.1; }),
         In("Chicago", [](CHouseCase& h) { h.airLeakage = 2.0; }), kHeat, 1.01},
        {"more ceiling insulation lowers heating",
         In("Chicago", [](CHouseCase& h) { h.ceiling = "ceil_r49"; }),
         In("Chicago", [](CHouseCase& h) { h.ceiling = "ceil_r11"; }), kHeat, 1.05},
        {"shading lowers cooling", In("Houston", [](CHouseCase& h) { h.shading = 3; }),
         In("Houston"), kCool, 1.05},
        {"a very cold city needs several times the heating of a hot one", In("Phoenix"),
         In("Duluth"), kHeat, 5},
        {"a hot city needs several times the cooling of a mild one", In("Seattle"), In("Miami"),
         kCool, 5},
        {"single clear windows take tens of percent more heating than double low-E",
         In("Chicago",
            [](CHouseCase& h) {
                h.uFactor = 0.30;
                h.shgc = 0.40;
                h.airLeakage = 0.1;
            }),
         In("Chicago",
            [](CHouseCase& h) {
                h.uFactor = 1.25;
                h.shgc = 0.75;
                h.airLeakage = 1.0;
            }),
         kHeat, 1.2},
    };
    CDoe2Run run;
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.what);
        const double smaller = run.Value(s.smaller, s.slot);
        const double larger = run.Value(s.larger, s.slot);
        EXPECT_GT(smaller, 0);
        EXPECT_GE(larger, smaller * s.atLeastTimes) << "smaller " << smaller;
    }
}

TEST(Doe2Physics, HeatPumpAndResistanceHeatWithElectricity) {
    CDoe2Run run;
    for (int hvac : {1, 2}) {
        SCOPED_TRACE(hvac);
        int ran = 0;
        const auto calc = run.Run(In("Chicago", [hvac](CHouseCase& h) { h.hvac = hvac; }), 0, &ran);
        ASSERT_EQ(ran, 1) << calc->errorText;
        EXPECT_EQ(calc->resultUnits[kHeat], "kWh");
        EXPECT_GT(std::stod(calc->resultValue[kHeat]), 5000);
    }
    // The heat pump's COP above 1 makes it use less electricity than resistance heat.
    const double heatPump = run.Value(In("Chicago", [](CHouseCase& h) { h.hvac = 1; }), kHeat);
    const double resistance = run.Value(In("Chicago", [](CHouseCase& h) { h.hvac = 2; }), kHeat);
    EXPECT_LT(heatPump, resistance * 0.8);
}

TEST(Doe2Physics, OrientationResultsHaveThePhysicalSign) {
    CDoe2Run run;
    int ran = 0;
    const auto cold = run.Run(In("Minneapolis"), 1, &ran);
    ASSERT_EQ(ran, 1) << cold->errorText;
    const auto value = [](const CCalcResults& c, int orientation, int type) {
        return std::stod(c.resultValue[4 * orientation + type]);
    };
    // Windows lose more heat than the wall they replace, except that south ones may win back
    // more by sun than they lose; south ones win back the most.
    for (int o : {1, 2, 4})
        EXPECT_GT(value(*cold, o, kHeat), 0) << o;
    EXPECT_LT(value(*cold, 3, kHeat), value(*cold, 1, kHeat));
    // The skylight has no area: zeros.
    for (int type = 0; type < 4; ++type)
        EXPECT_EQ(value(*cold, 5, type), 0);

    const auto hot = run.Run(In("Phoenix", [](CHouseCase& h) { h.area[4] = 20; }), 1, &ran);
    ASSERT_EQ(ran, 1) << hot->errorText;
    // Sun through every window adds cooling; west more than north, and the skylight the most
    // per unit of area.
    for (int o = 1; o <= 5; ++o) {
        EXPECT_GT(value(*hot, o, kCool), 0) << o;
        EXPECT_GT(value(*hot, o, kPeakCool), 0) << o;
    }
    EXPECT_GT(value(*hot, 4, kCool), value(*hot, 1, kCool));
    EXPECT_GT(value(*hot, 5, kCool) / 20, value(*hot, 1, kCool) / 75);
}

// The sizing pass of an existing house puts the package's base window in every opening, so the
// equipment does not follow the windows described; the final pass then runs that equipment.
TEST(Doe2Physics, ExistingHouseEquipmentIsSizedWithTheBaseWindow) {
    CDoe2Run run;
    const auto sizing = [&run](double uFactor, const std::string& baseWindow) {
        CHouseCase house;
        house.houseType = 6;
        house.uFactor = uFactor;
        int ran = 0;
        auto calc = run.Run(house, 0, &ran, nullptr, baseWindow);
        EXPECT_EQ(ran, 1) << calc->errorText;
        return TempWorkplace::ReadFile(run.Folder() / "sizing.inc");
    };
    const std::string withClear = sizing(0.49, "1901");
    EXPECT_NE(withClear.find("##set1 Heat_Cap "), std::string::npos) << withClear;
    EXPECT_EQ(sizing(1.20, "1901"), withClear);
    EXPECT_NE(sizing(0.49, "2905"), withClear);
}

} // namespace
