// The foundation's ground coupling moves heating the way conduction through soil says: insulation
// helps where it is placed, and more of a basement below grade trades wall against cold air for
// wall against soil. Each scenario runs the ground-coupled reference houses in a cold city.
#include "hourly_simulation.h"
#include "reference_case_set.h"
#include "simulation_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class GroundCoupling : public testing::Test {
protected:
    static void SetUpTestSuite() {
        weather = std::make_unique<CWeatherYear>(CWeatherYear::Load(
            fs::path(DOE2_DIR) / "weather/USA_MN_Minneapolis-St.Paul.Intl.AP.726580.bin"));
        simulation = std::make_unique<CHourlySimulation>(*weather);
    }
    static void TearDownTestSuite() {
        simulation.reset();
        weather.reset();
    }

    // Annual heating load, MBtu, of a reference case (heated only) changed by the given
    // keyword values.
    static double Heating(const std::string& name,
                          const std::map<std::string, std::string>& changes) {
        CBuildingDescription description;
        for (const CReferenceCase& run : CReferenceCaseSet::All()) {
            if (run.name != name || !run.Heating())
                continue;
            for (const std::string& line : run.deck) {
                const auto equals = line.find(" = ");
                description.values[line.substr(0, equals)] = line.substr(equals + 3);
            }
        }
        for (const auto& [keyword, value] : changes)
            description.values[keyword] = value;
        const CSimulationLibrary library =
            CSimulationLibrary::Load(fs::path(DOE2_DIR) / "data/nfrc900.lib");
        const CHouseModel house =
            CHouseModel::Build(description, library, fs::path(DOE2_DIR) / "data/window.dat");
        return simulation->Run(house, nullptr, nullptr).total.AnnualEnergy(kHeatLoad) / 1000;
    }

    static std::unique_ptr<CWeatherYear> weather;
    static std::unique_ptr<CHourlySimulation> simulation;
};

std::unique_ptr<CWeatherYear> GroundCoupling::weather;
std::unique_ptr<CHourlySimulation> GroundCoupling::simulation;

TEST_F(GroundCoupling, MoreSlabEdgeInsulationNeverRaisesHeating) {
    std::vector<double> heating;
    for (const char* slab : {"slab_r0", "slab_r5", "slab_r10", "slab_r15"})
        heating.push_back(Heating("L302", {{"SLAB-CONST", slab}}));
    for (std::size_t i = 1; i < heating.size(); ++i)
        EXPECT_LE(heating[i], heating[i - 1]) << i;
    EXPECT_LT(heating.back(), heating.front() - 0.5);
}

TEST_F(GroundCoupling, ThickerBasementWallInsulationSavesMoreWithDiminishingReturns) {
    const double bare = Heating("L322", {{"BSMT-WALL-CONST", "bwall_r0"}});
    const double r5 = Heating("L322", {{"BSMT-WALL-CONST", "bwall_r5"}});
    const double r10 = Heating("L322", {{"BSMT-WALL-CONST", "bwall_r10"}});
    EXPECT_GT(bare - r5, 0);
    EXPECT_GT(bare - r10, bare - r5);
    // Each added R-value counts for less: the soil and the floor stay.
    EXPECT_LT(r5 - r10, bare - r5);
    // Insulation under the floor saves too, less than on the walls.
    const double underFloor = Heating("L322", {{"BSMT-FLOOR-CONST", "bflr_r10"}});
    EXPECT_LT(underFloor, bare);
    EXPECT_GT(underFloor, r10);
}

TEST_F(GroundCoupling, DeeperBasementFollowsConduction) {
    // The same 8 ft basement set deeper: wall against outdoor air becomes wall against soil,
    // whose heat has ever longer paths to the surface, so heating falls.
    std::vector<double> sameHeight;
    for (const char* depth : {"3", "5", "7"})
        sameHeight.push_back(Heating("L322", {{"BSMT-DEPTH", depth}, {"BSMT-HEIGHT", "8"}}));
    EXPECT_GT(sameHeight[0], sameHeight[1]);
    EXPECT_GT(sameHeight[1], sameHeight[2]);

    // A basement dug deeper with 1 ft above grade: more wall loses more heat, but each further
    // foot of depth adds less than the one above it.
    std::vector<double> deeper;
    for (int depth : {3, 5, 7, 9})
        deeper.push_back(Heating("L322", {{"BSMT-DEPTH", std::to_string(depth)},
                                          {"BSMT-HEIGHT", std::to_string(depth + 1)}}));
    for (std::size_t i = 1; i < deeper.size(); ++i) {
        EXPECT_GT(deeper[i], deeper[i - 1]) << i;
        if (i > 1) {
            EXPECT_LT(deeper[i] - deeper[i - 1], deeper[i - 1] - deeper[i - 2]) << i;
        }
    }
}

} // namespace
