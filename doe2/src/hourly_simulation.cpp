#include "hourly_simulation.h"

#include "page_prefault.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;
constexpr double kWattsToBtu = 0.3170; // W/m² to Btu/h·ft²
constexpr double kBtuPerKwh = 3412.14;
constexpr double kFrameShgc = 0.03;
// Outer surface film, Btu/h·ft²·°F: 1.0 + 0.67 per m/s of wind at the surface (McAdams,
// convection and long-wave together); rated U-factors hold the film of a 15 mph wind.
constexpr double kStillOuterFilm = 1.0;
constexpr double kOuterFilmPerWind = 0.67;
constexpr double kRatedOuterResistance = 0.17;
constexpr double kSurfaceEmissivity = 0.9;
// The film's long-wave part follows the surface's emissivity (4σT³ per unit of emissivity near
// 40 °F), its wind part the surface's roughness: walls, roofs and doors count as medium rough,
// glass as very smooth, with 1.00/1.52 of their wind coefficient (the DOE-2 roughness
// multipliers). The outer face of glazing is uncoated glass.
constexpr double kLongWaveFilm = 0.86;
constexpr double kGlassWindShare = 1.00 / 1.52;
constexpr double kGlassEmissivity = 0.84;
constexpr double kStefanBoltzmann = 0.1714e-8; // Btu/h·ft²·°R⁴
constexpr double kGroundReflectance = 0.2;
constexpr double kLowestSun = 0.087; // cosine of 85°: the circumsolar region's lowest reference
// Room surfaces reach the room air by natural convection alone (about 2.3 W/m²·K); radiation
// only passes heat between the surfaces.
constexpr double kSurfaceFilm = 0.4;       // Btu/h·ft²·°F
constexpr double kMassFilm = 1.60;         // Btu/h·ft²·°F, room surfaces to their mass
constexpr double kAirHeatSeaLevel = 1.08;  // Btu/h·°F per cfm: 60 min × 0.075 lb/ft³ × 0.24
constexpr double kIndoorHumidity = 0.0093; // 75 °F, 50 % relative humidity
constexpr double kUnlimited = 1e9;
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

double HumidityRatio(double dewPointC, double pressureKpa) {
    const double vapour = 0.61094 * std::exp(17.625 * dewPointC / (dewPointC + 243.04));
    return 0.622 * vapour / (pressureKpa - vapour);
}

// How a window's solar gain falls off with the angle of incidence, relative to its rated
// (normal-incidence) SHGC: single glazing keeps more of it at grazing angles than multiple panes,
// which is told from the U-factor.
struct CAngleResponse {
    explicit CAngleResponse(double uFactor) : shape(uFactor >= 0.8 ? 0.25 : 0.35) {
        // Diffuse light arrives from the whole hemisphere: the modifier's mean weighted by the
        // projected solid angle, 2·cos·sin over the incidence angle.
        constexpr int steps = 90;
        double sum = 0;
        for (int i = 0; i < steps; ++i) {
            const double angle = (i + 0.5) * kPi / 2 / steps;
            sum += Beam(std::cos(angle)) * 2 * std::cos(angle) * std::sin(angle) * kPi / 2 / steps;
        }
        diffuse = sum;
    }
    double Beam(double cosIncidence) const {
        if (cosIncidence <= 0)
            return 0;
        return (1 - std::exp(-cosIncidence / shape)) / (1 - std::exp(-1 / shape));
    }
    double shape;
    double diffuse = 0;
};

// Share of a window's beam sun and of its view of the sky left by a horizontal overhang that
// runs the whole facade.
struct COverhangShade {
    COverhangShade(const CWindowGroup& w, double height)
        : depth(w.overhangDepth), gap(w.overhangGap), height(height) {
        // View of the sky from a point d below the overhang's edge plane: 0.5·d/√(d²+P²) of
        // the hemisphere instead of 0.5; averaged over the window's height.
        skyView =
            depth > 0 ? (std::hypot(gap + height, depth) - std::hypot(gap, depth)) / height : 1;
    }
    // Sunlit share of the window for a sun at the given height above the horizon and cosine of
    // incidence on the (vertical) facade.
    double Sunlit(double sunUp, double cosIncidence) const {
        if (depth <= 0 || cosIncidence <= 0)
            return 1;
        const double shadow = depth * sunUp / cosIncidence; // below the overhang
        return 1 - std::clamp((shadow - gap) / height, 0.0, 1.0);
    }
    double depth;
    double gap;
    double height;
    double skyView = 1;
};

// Brightness coefficients of the sky model of Perez et al. (1990) by sky clearness bin:
// circumsolar f11, f12, f13 and horizon f21, f22, f23.
constexpr double kClearnessBins[7] = {1.065, 1.230, 1.500, 1.950, 2.800, 4.500, 6.200};
constexpr double kPerez[8][6] = {
    {-0.008, 0.588, -0.062, -0.060, 0.072, -0.022}, {0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {0.330, 0.487, -0.221, 0.055, -0.064, -0.026},  {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {0.873, -0.392, -0.362, 0.226, -0.462, 0.001},  {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {1.060, -1.600, -0.359, 0.264, -1.127, 0.131},  {0.678, -0.327, -0.250, 0.156, -1.377, 0.251}};

// A surface's outward normal: up, north and east components.
using CNormal = std::array<double, 3>;

// Facades N, E, S, W and the horizontal.
constexpr CNormal kSurfaceNormal[kOrientations] = {
    {0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}};

// The sun and sky on a surface in one hour of the climate.
template <class CHour> CSurfaceSun SunOn(const CHour& c, const CNormal& n) {
    CSurfaceSun s;
    const double cosIncidence = std::max(0.0, c.sun[0] * n[0] + c.sun[1] * n[1] + c.sun[2] * n[2]);
    const double skyView = (1 + n[0]) / 2;
    const double tilt = std::sqrt(std::max(0.0, 1 - n[0] * n[0]));
    s.cosIncidence = static_cast<float>(cosIncidence);
    s.skyView = static_cast<float>(skyView);
    s.beam = static_cast<float>(c.directNormal * cosIncidence);
    s.circumsolar =
        static_cast<float>(c.sun[0] > 0 ? c.diffuseHoriz * c.circumsolar * cosIncidence /
                                              std::max(static_cast<double>(c.sun[0]), kLowestSun)
                                        : 0);
    s.sky = static_cast<float>(
        std::max(0.0, c.diffuseHoriz * ((1 - c.circumsolar) * skyView + c.horizon * tilt)));
    s.ground = static_cast<float>(c.globalHoriz * kGroundReflectance * (1 - n[0]) / 2);
    return s;
}

std::array<int, 8760> MonthOfHour() {
    std::array<int, 8760> months{};
    int hour = 0;
    for (int m = 0; m < 12; ++m)
        for (int h = 0; h < kMonthDays[m] * 24; ++h)
            months[hour++] = m;
    return months;
}

const std::array<int, 8760>& Months() {
    static const std::array<int, 8760> months = MonthOfHour();
    return months;
}

// Heating, cooling and fan of one system in one hour.
struct CHvacHour {
    double heat = 0;   // Btu/h delivered
    double cool = 0;   // Btu/h sensible removed
    double latent = 0; // Btu/h latent removed
    std::array<double, kGroups> groups{};
};

class CSystem {
public:
    CSystem(const CHouseModel& m, const CEquipmentSize* size) : m(m) {
        if (size) {
            equipment = *size;
        } else {
            equipment = {kUnlimited, kUnlimited, kUnlimited, 0};
            unlimited = true;
        }
    }

    // Sensible heating or cooling delivered towards the needs (positive heat, positive cool).
    CHvacHour Serve(double heatNeed, double coolNeed, double latentLoad, double outdoor) const {
        CHvacHour h;
        if (heatNeed > 0)
            Heat(heatNeed, outdoor, h);
        else if (coolNeed > 0)
            Cool(coolNeed, latentLoad, outdoor, h);
        return h;
    }

private:
    double FanKwh(double runtime) const {
        return m.fanPower * equipment.fanFlow * std::clamp(runtime, 0.0, 1.0) / 1000;
    }
    double PartLoadFactor(double ratio) const {
        return 1 - m.cyclingLoss * (1 - std::clamp(ratio, 0.0, 1.0));
    }

    void Heat(double need, double outdoor, CHvacHour& h) const {
        if (unlimited) {
            h.heat = need;
            h.groups[kHeatLoad] = need / 1000;
            return;
        }
        switch (m.hvacType) {
        case kGasFurnace: {
            h.heat = std::min(need, equipment.heatCapacity);
            h.groups[kFurnaceFuel] = h.heat / m.furnaceEfficiency / 1000;
            h.groups[kHeatElectric] = FanKwh(h.heat / equipment.heatCapacity);
            break;
        }
        case kHeatPump: {
            // Capacity and efficiency fall with the outdoor temperature; below the cutoff, and
            // beyond the compressor's capacity, the resistance backup heats.
            const double x = (outdoor - 17) / 30;
            double capacity =
                equipment.coolCapacity *
                std::clamp(m.heatPumpCapacity17 + x * (1 - m.heatPumpCapacity17), 0.0, 1.2);
            double cop = std::clamp(m.heatPumpCop17 + x * (m.heatPumpCop47 - m.heatPumpCop17), 1.0,
                                    m.heatPumpCop47 * 1.2);
            if (outdoor > 17 && outdoor < 45) { // defrost
                capacity *= 0.9;
                cop *= 0.9;
            }
            if (outdoor < m.heatPumpCutoff)
                capacity = 0;
            const double compressor = std::min(need, capacity);
            const double backup = std::min(need - compressor, equipment.heatCapacity);
            h.heat = compressor + backup;
            const double ratio = capacity > 0 ? compressor / capacity : 0;
            double kwh = backup / kBtuPerKwh;
            if (compressor > 0)
                kwh += compressor / (cop * PartLoadFactor(ratio)) / kBtuPerKwh;
            h.groups[kHeatElectric] = kwh + FanKwh(backup > 0 ? 1 : ratio);
            break;
        }
        default: // baseboard resistance, no fan
            h.heat = std::min(need, equipment.heatCapacity);
            h.groups[kHeatElectric] = h.heat / kBtuPerKwh;
            break;
        }
        h.groups[kHeatLoad] = h.heat / 1000;
    }

    void Cool(double need, double latentLoad, double outdoor, CHvacHour& h) const {
        if (unlimited) {
            h.cool = need;
            h.latent = latentLoad;
            h.groups[kCoolLoad] = (need + latentLoad) / 1000;
            return;
        }
        const double derate = std::clamp(1 + 0.005 * (95 - outdoor), 0.85, 1.15);
        h.cool = std::min(need, equipment.coolSensibleCapacity * derate);
        const double runtime = h.cool / (equipment.coolSensibleCapacity * derate);
        h.latent = std::min(latentLoad, (equipment.coolCapacity - equipment.coolSensibleCapacity) *
                                            derate * std::max(runtime, 0.0));
        const double total = h.cool + h.latent;
        const double ratio = total / (equipment.coolCapacity * derate);
        const double cop = m.coolCop * std::clamp(1 + 0.0125 * (95 - outdoor), 0.8, 1.4);
        h.groups[kCoolLoad] = total / 1000;
        h.groups[kCoolElectric] =
            total / (cop * PartLoadFactor(ratio)) / kBtuPerKwh + FanKwh(runtime);
    }

    const CHouseModel& m;
    CEquipmentSize equipment;
    bool unlimited = false;
};

void Record(CSystemLoads& loads, int month, const std::array<double, kGroups>& groups) {
    for (int g = 0; g < kGroups; ++g) {
        loads.energy[month][g] += groups[g];
        loads.peak[month][g] = std::max(loads.peak[month][g], groups[g]);
        loads.annualPeak[g] = std::max(loads.annualPeak[g], groups[g]);
    }
}

} // namespace

double CSystemLoads::AnnualEnergy(int group) const {
    double total = 0;
    for (const auto& month : energy)
        total += month[group];
    return total;
}

CSystemLoads CSystemLoads::Minus(const CSystemLoads& other) const {
    CSystemLoads result;
    for (int g = 0; g < kGroups; ++g) {
        for (int m = 0; m < 12; ++m) {
            result.energy[m][g] = energy[m][g] - other.energy[m][g];
            result.peak[m][g] = peak[m][g] - other.peak[m][g];
        }
        result.annualPeak[g] = annualPeak[g] - other.annualPeak[g];
    }
    return result;
}

void CHourlySimulation::PerezShares(const CWeatherHour& weather, double up, int day,
                                    CClimateHour& c) {
    // Perez: the sky's clearness and brightness give the circumsolar and horizon shares.
    const double zenith = std::acos(up);
    const double clearness = ((weather.diffuseHoriz + weather.directNormal) / weather.diffuseHoriz +
                              1.041 * zenith * zenith * zenith) /
                             (1 + 1.041 * zenith * zenith * zenith);
    const double airMass = 1 / (up + 0.50572 * std::pow(96.07995 - zenith / kDeg, -1.6364));
    const double extraterrestrial = 1367 * (1 + 0.033 * std::cos(2 * kPi * day / 365));
    const double brightness = airMass * weather.diffuseHoriz / extraterrestrial;
    const int bin = static_cast<int>(
        std::upper_bound(std::begin(kClearnessBins), std::end(kClearnessBins), clearness) -
        std::begin(kClearnessBins));
    const double* f = kPerez[bin];
    c.circumsolar = static_cast<float>(std::max(0.0, f[0] + f[1] * brightness + f[2] * zenith));
    c.horizon = static_cast<float>(f[3] + f[4] * brightness + f[5] * zenith);
}

CHourlySimulation::CHourlySimulation(const CWeatherYear& weather) {
    const double latitude = weather.latitude * kDeg;
    const double pressure = 101.325 * std::pow(1 - 2.25577e-5 * weather.elevation, 5.2559);
    airHeatFactor = kAirHeatSeaLevel * pressure / 101.325;
    // Each record is written once, as it is made: the storage is touched in one pass.
    hours.reserve(weather.hours.size());
    PrefaultBlock(hours.data(), hours.capacity() * sizeof(CClimateHour));

    // The ground's surface: the sol-air temperature of bare soil (absorbing what it does not
    // reflect, losing long-wave heat to the sky, no evaporation), as monthly means.
    std::array<double, 12> monthMean{};
    const double groundWindShare = std::pow(270.0 / 10, 0.14) * std::pow(1.0 / 370, 0.22);
    std::vector<double> outdoor;
    outdoor.reserve(weather.hours.size());
    // The sun's path of a day is worked out once for its 24 hours.
    const double sinLatitude = std::sin(latitude);
    const double cosLatitude = std::cos(latitude);
    int sunDay = 0;
    double equationOfTime = 0;
    double sinDeclination = 0;
    double cosDeclination = 0;
    for (std::size_t i = 0; i < weather.hours.size(); ++i) {
        const CWeatherHour& w = weather.hours[i];
        CClimateHour& c = hours.emplace_back();
        c.outdoor = static_cast<float>(w.dryBulb * 1.8 + 32);
        outdoor.push_back(c.outdoor);
        c.wind = w.windSpeed;
        c.humidity = static_cast<float>(HumidityRatio(w.dewPoint, pressure));
        // Long-wave loss of a grey outer surface at air temperature to a clear view of the sky,
        // whose emissivity follows the dew point and the cloud cover (Clark and Allen).
        const double dewKelvin = std::min(w.dewPoint, w.dryBulb) + 273.15;
        const double cover = std::clamp(static_cast<double>(w.skyCover), 0.0, 10.0);
        const double skyEmissivity = std::clamp(
            (0.787 + 0.764 * std::log(dewKelvin / 273.15)) *
                (1 + 0.0224 * cover - 0.0035 * cover * cover + 0.00028 * cover * cover * cover),
            0.0, 1.0);
        const double airRankine = (w.dryBulb + 273.15) * 1.8;
        c.skyLoss = static_cast<float>(kSurfaceEmissivity * kStefanBoltzmann * airRankine *
                                       airRankine * airRankine * airRankine * (1 - skyEmissivity));
        const int day = static_cast<int>(i / 24) + 1;
        c.directNormal = static_cast<float>(w.directNormal * kWattsToBtu);
        c.diffuseHoriz = static_cast<float>(w.diffuseHoriz * kWattsToBtu);
        c.globalHoriz = static_cast<float>(w.globalHoriz * kWattsToBtu);
        const int month = Months()[i];
        monthMean[month] += (c.outdoor + ((1 - kGroundReflectance) * c.globalHoriz - c.skyLoss) /
                                             (kStillOuterFilm +
                                              kOuterFilmPerWind * groundWindShare * w.windSpeed)) /
                            (kMonthDays[month] * 24);

        // Sun position at the middle of the hour, in local solar time.
        if (day != sunDay) {
            sunDay = day;
            const double b = 2 * kPi * (day - 81) / 364;
            equationOfTime = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
            const double declination = 23.45 * kDeg * std::sin(2 * kPi * (284 + day) / 365);
            sinDeclination = std::sin(declination);
            cosDeclination = std::cos(declination);
        }
        const double clock = static_cast<double>(i % 24) + 0.5;
        const double solarTime =
            clock + (4 * (weather.longitude - 15 * weather.timeZone) + equationOfTime) / 60;
        const double hourAngle = 15 * (solarTime - 12) * kDeg;
        const double cosHourAngle = std::cos(hourAngle);
        const double up =
            sinLatitude * sinDeclination + cosLatitude * cosDeclination * cosHourAngle;
        const double east = -cosDeclination * std::sin(hourAngle);
        const double north =
            sinDeclination * cosLatitude - cosDeclination * cosHourAngle * sinLatitude;
        c.sun = {0, 0, 0};
        c.circumsolar = 0;
        c.horizon = 0;
        if (up <= 0.01) {
            for (int o = 0; o < kOrientations; ++o)
                c.surfaces[o] = SunOn(c, kSurfaceNormal[o]);
            continue;
        }
        c.sun = {static_cast<float>(up), static_cast<float>(north), static_cast<float>(east)};
        if (w.diffuseHoriz > 0)
            PerezShares(w, up, day, c);
        for (int o = 0; o < kOrientations; ++o)
            c.surfaces[o] = SunOn(c, kSurfaceNormal[o]);
    }
    const auto coldest = std::min_element(monthMean.begin(), monthMean.end());
    groundSurface.amplitude =
        (*std::max_element(monthMean.begin(), monthMean.end()) - *coldest) / 2;
    groundSurface.mean = 0;
    for (int m = 0; m < 12; ++m)
        groundSurface.mean += monthMean[m] * kMonthDays[m] / 365;
    groundSurface.coldestDay = 15;
    for (int m = 0; m < coldest - monthMean.begin(); ++m)
        groundSurface.coldestDay += kMonthDays[m];

    // The 1 % and 99 % temperatures: what the sorted hours would hold at those places.
    const auto percentile = [&outdoor](double share) {
        const auto at = outdoor.begin() + static_cast<std::ptrdiff_t>(share * outdoor.size());
        std::nth_element(outdoor.begin(), at, outdoor.end());
        return *at;
    };
    heatingDesign = percentile(0.01);
    coolingDesign = percentile(0.99);
}

namespace {

// The living space as a network of three temperatures: the room air, the room surfaces and the
// heat-storing mass behind them. Air flow and the heating or cooling act on the air; windows
// and doors conduct to the surfaces; the opaque envelope conducts to the mass; the sun through
// the windows and the radiant share of the internal gains fall on the surfaces and the mass.
// The mass is stepped hour by hour with the trapezoidal rule.
struct CZoneNetwork {
    double surfaceToAir = 0;  // Btu/h·°F
    double massToSurface = 0; // Btu/h·°F
    double capacitance = 0;   // Btu/°F
    double massShare = 0;     // share of radiant gains absorbed by the mass
    double surfaceShare = 0;  // share of radiant gains absorbed by the room surfaces

    // The hour's inputs besides the heating or cooling.
    struct CHour {
        double airFlowUA = 0; // Btu/h·°F
        double lightUA = 0;   // windows and doors
        double opaqueUA = 0;  // the opaque envelope
        double outdoor = 0;   // °F, the air that comes in
        double lightOutside = 0;
        double opaqueOutside = 0;
        double convective = 0; // Btu/h into the air
        double radiant = 0;    // Btu/h onto the room's surfaces
    };
    struct CState {
        double air = 0;
        double mass = 0; // at the end of the hour
    };

    CState Step(const CHour& h, double previousMass, double heating) const {
        const double ve = std::max(h.airFlowUA, 1e-6);
        const double toMassSurface = massShare * h.radiant;
        const double toSurface = surfaceShare * h.radiant;
        const double airPath = 1 / (1 / ve + 1 / surfaceToAir);
        const double open = airPath + h.lightUA;
        const double inner = 1 / (1 / open + 1 / massToSurface);
        const double airSource = (h.convective + heating) / ve + h.outdoor;
        // The opaque envelope's conductance less the mass's surface film.
        const double opaqueToMass =
            h.opaqueUA < massToSurface ? 1 / (1 / h.opaqueUA - 1 / massToSurface) : h.opaqueUA;
        const double massGain =
            toMassSurface + opaqueToMass * h.opaqueOutside +
            inner * (toSurface + h.lightUA * h.lightOutside + airPath * airSource) / open;
        const double half = 0.5 * (inner + opaqueToMass);
        CState s;
        s.mass = (previousMass * (capacitance - half) + massGain) / (capacitance + half);
        const double mass = 0.5 * (s.mass + previousMass);
        const double surface =
            (massToSurface * mass + toSurface + h.lightUA * h.lightOutside + airPath * airSource) /
            (massToSurface + h.lightUA + airPath);
        s.air = (surfaceToAir * surface + ve * h.outdoor + h.convective + heating) /
                (surfaceToAir + ve);
        return s;
    }
};

} // namespace

CSimulationResult CHourlySimulation::Run(const CHouseModel& m, const CEquipmentSize* houseSize,
                                         const CEquipmentSize* basementSize) const {
    CSimulationResult result;
    const CSystem houseSystem(m, houseSize);
    const CSystem basementSystem(m, basementSize);
    const bool sizing = houseSize == nullptr;

    // Conductances that do not change from hour to hour.
    std::array<double, 4> wallArea{};
    std::array<double, 4> doorArea{};
    double opaqueWallArea = 0;
    double lightArea = 0; // windows and doors
    for (int o = 0; o < 4; ++o) {
        const double doors = o == kNorth || o == kSouth ? m.doorArea / 2 : 0;
        wallArea[o] = m.grossWall[o] - m.windows[o].area - doors;
        doorArea[o] = doors;
        opaqueWallArea += m.grossWall[o] - m.windows[o].area - doors;
        lightArea += m.windows[o].area + doors;
    }
    double windowUA = 0;
    double leakageCm2 = m.specificLeakage * m.floorArea * 929.03;
    std::array<double, kOrientations> glassShgc{};
    std::vector<CAngleResponse> response;
    std::vector<COverhangShade> overhang;
    for (int o = 0; o < kOrientations; ++o) {
        const CWindowGroup& w = m.windows[o];
        windowUA += w.uFactor * w.area;
        // Rated leakage at 75 Pa turned into an effective leakage area at 4 Pa.
        leakageCm2 += w.airLeakage * w.area * 0.000471947 * 577;
        const double glass = 1 - w.frameFraction;
        glassShgc[o] = std::max(0.0, (w.shgc - w.frameFraction * kFrameShgc) / glass);
        response.emplace_back(w.uFactor);
        overhang.emplace_back(w, m.windowHeight);
    }
    const double ratedLightUA = windowUA + m.doorU * m.doorArea;
    // Wind at the facade's mid-height over suburban terrain, from the weather station's 10 m
    // over open country (power-law profiles with boundary layers of 370 m and 270 m).
    const double facadeHeight = std::max(1.0, m.grossWall[kNorth] / m.length / 2 * 0.3048);
    const double windShare = std::pow(270.0 / 10, 0.14) * std::pow(facadeHeight / 370, 0.22);
    // Resistances of the envelope facing the outdoor air without the rated outer film, to which
    // each hour adds its own.
    const auto withoutFilm = [](double uFactor) {
        return uFactor > 0 ? 1 / uFactor - kRatedOuterResistance : 0;
    };
    std::array<double, kOrientations> windowResistance{};
    for (int o = 0; o < kOrientations; ++o)
        windowResistance[o] = withoutFilm(m.windows[o].uFactor);
    const double doorResistance = withoutFilm(m.doorU);
    const double wallResistance = withoutFilm(m.wallU);
    const double roofResistance = withoutFilm(m.roofU);
    const double gableResistance = withoutFilm(m.gableU);

    // The attic: the ceiling below, the two roof planes, the gable ends and outdoor air.
    const double ceilingArea = m.footprint - m.windows[kSkylight].area;
    const double ceilingUA = m.ceilingU * ceilingArea;
    const double roofCos = 1 / std::sqrt(1 + m.roofPitch * m.roofPitch);
    const double roofSin = m.roofPitch * roofCos;
    const double roofPlaneArea = m.footprint / roofCos / 2;
    const double gableArea = m.depth * m.depth * m.roofPitch / 4;
    const double atticVolume = m.footprint * m.depth * m.roofPitch / 4;
    const double atticAirUA = airHeatFactor * m.atticAch * atticVolume / 60;
    const CNormal roofNormal[2] = {{roofCos, roofSin, 0}, {roofCos, -roofSin, 0}};

    // The foundation: a slab's ground path reaches the floor's mass; a crawlspace's air
    // temperature balances the floor, its walls, its ground and one air change an hour of
    // outdoor air; a basement is a zone of its own under the floor between them.
    const CGroundCoupling ground = CGroundCoupling::Of(m);
    const double slabUA = ground.slab.conductance;
    const double openFloorUA = m.foundation == 3 ? m.floorU * m.footprint : 0;
    const double crawlFloorUA = m.foundation == 1 ? m.floorU * m.footprint : 0;
    const double crawlVentUA = airHeatFactor / 60 * m.footprint * m.crawlWallHeight;
    const double crawlGroundUA = ground.crawlGround.conductance;
    const double crawlOuterUA = ground.crawlWallUA + crawlGroundUA + crawlVentUA;
    const double crawlUA =
        m.foundation == 1 ? crawlFloorUA * crawlOuterUA / (crawlFloorUA + crawlOuterUA) : 0;
    const double betweenUA = m.HasBasement() ? m.basementCeilingU * m.footprint : 0;
    const double basementGroundUA = ground.basement.conductance;
    const double basementAirUA =
        ground.basementAboveGradeUA + airHeatFactor / 60 * 0.15 * m.footprint * m.basementHeight;
    const double basementStep = m.basementCapacitance;
    const double groundSideUA = slabUA + openFloorUA + crawlUA + betweenUA;

    // Heat-storing layers: the effective mass area is (ΣAκ)²/ΣAκ² of the surfaces' areas A
    // and capacities κ per ft².
    const double innerFloors = (m.stories - 1) * m.footprint;
    const double partitions = m.partitionRatio * m.floorArea;
    const std::array<std::array<double, 2>, 7> layers = {{
        {opaqueWallArea, m.wallCapacity},
        {m.footprint, m.ceilingCapacity},
        {m.footprint, m.floorCapacity},
        {innerFloors, m.ceilingCapacity},
        {innerFloors, m.floorCapacity},
        {2 * partitions, m.partitionCapacity / 2},
        {m.floorArea, m.contentsCapacity},
    }};
    double storage = 0;
    double storageSquares = 0;
    double surfaceArea = 0;
    for (const auto& [area, capacity] : layers) {
        storage += area * capacity;
        storageSquares += area * capacity * capacity;
        if (capacity > 0)
            surfaceArea += area;
    }
    const double massArea = storageSquares > 0 ? storage * storage / storageSquares : 0;
    surfaceArea += lightArea + m.windows[kSkylight].area;
    CZoneNetwork zone;
    zone.surfaceToAir = kSurfaceFilm * surfaceArea;
    zone.massToSurface = std::max(kMassFilm * massArea, 1e-6);
    zone.capacitance = storage + airHeatFactor / 60 * m.volume;
    zone.massShare = massArea / surfaceArea;
    zone.surfaceShare =
        std::max(0.0, 1 - zone.massShare - ratedLightUA / (kMassFilm * surfaceArea));

    double inside = m.heatSetpoint + 2;
    double mass = inside;
    double basement = m.basementHeatSetpoint + 2;
    bool cooling = false;
    const bool canHeat = m.conditioning != 2;
    const bool canCool = m.conditioning != 1;
    const auto& months = Months();
    double slabGround = 0;
    double crawlGround = 0;
    double basementGround = 0;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const CClimateHour& c = hours[i];
        const int hourOfDay = static_cast<int>(i % 24);
        if (hourOfDay == 0) {
            const int day = static_cast<int>(i / 24) + 1;
            slabGround = ground.slab.Temperature(groundSurface, day);
            crawlGround = ground.crawlGround.Temperature(groundSurface, day);
            basementGround = ground.basement.Temperature(groundSurface, day);
        }
        const bool setback = !sizing && m.setbackStart != m.setbackEnd &&
                             (m.setbackStart < m.setbackEnd
                                  ? hourOfDay >= m.setbackStart && hourOfDay < m.setbackEnd
                                  : hourOfDay >= m.setbackStart || hourOfDay < m.setbackEnd);
        const double heatSet = setback ? m.heatSetback : m.heatSetpoint;

        // Air leakage by stack and wind plus the constant air change; windows opened when the
        // outdoor air can cool.
        const double deltaK = std::abs(inside - c.outdoor) / 1.8;
        const double litres = leakageCm2 * std::sqrt(m.stackCoefficient * deltaK +
                                                     m.windCoefficient * c.wind * c.wind);
        double airflow = litres * 2.11888 + m.infiltrationAch * m.volume / 60; // cfm
        if (!sizing && m.ventilationAch > 0 && inside > m.ventilationTemp &&
            c.outdoor < inside - 3 && c.outdoor > m.heatSetpoint - 10)
            airflow += m.ventilationAch * m.volume / 60;

        // Sun and sky on outer surfaces; sol-air temperatures.
        const double outerFilm = kStillOuterFilm + kOuterFilmPerWind * windShare * c.wind;
        // Windows and doors lose heat mostly through their films: their conductance follows
        // the hour's outer film in place of the rated one, the glass's its own.
        const double filmResistance = 1 / outerFilm;
        const double glassFilmResistance =
            1 / (outerFilm - kLongWaveFilm * (kSurfaceEmissivity - kGlassEmissivity) -
                 (1 - kGlassWindShare) * kOuterFilmPerWind * windShare * c.wind);
        const auto filmedBy = [](double outerResistance) {
            return [outerResistance](double innerResistance) {
                return innerResistance > 0 ? 1 / (innerResistance + outerResistance) : 0;
            };
        };
        const auto filmed = filmedBy(filmResistance);
        const auto glassFilmed = filmedBy(glassFilmResistance);
        const auto solAir = [&](double absorptance, const CSurfaceSun& s) {
            return c.outdoor + (absorptance * s.Total() - s.skyView * c.skyLoss) * filmResistance;
        };
        const auto& sun = c.surfaces;

        // The envelope facing the outdoor air, with the hour's outer film.
        const double roofPlaneUA = filmed(roofResistance) * roofPlaneArea;
        const double gableUA = filmed(gableResistance) * gableArea;
        const double atticOuterUA = 2 * roofPlaneUA + 2 * gableUA + atticAirUA;
        const double atticUA = ceilingUA * atticOuterUA / (ceilingUA + atticOuterUA);
        const double wallU = filmed(wallResistance);
        double opaqueUA = atticUA + groundSideUA;
        double opaqueSum = 0;
        double lightSum = 0;
        double lightUA = 0;
        for (int o = 0; o < kOrientations; ++o) {
            const double windowUA = glassFilmed(windowResistance[o]) * m.windows[o].area;
            lightUA += windowUA;
            lightSum += windowUA * (c.outdoor - sun[o].skyView * c.skyLoss * glassFilmResistance *
                                                    kGlassEmissivity / kSurfaceEmissivity);
            if (o == kSkylight)
                continue;
            const double wall = solAir(m.wallAbsorptance, sun[o]);
            const double doorUA = filmed(doorResistance) * doorArea[o];
            opaqueUA += wallU * wallArea[o];
            opaqueSum += wallU * wallArea[o] * wall;
            lightUA += doorUA;
            lightSum += doorUA * wall;
        }
        double atticSum = atticAirUA * c.outdoor;
        for (const CNormal& n : roofNormal)
            atticSum += roofPlaneUA * solAir(m.roofAbsorptance, SunOn(c, n));
        atticSum += gableUA *
                    (solAir(m.wallAbsorptance, sun[kEast]) + solAir(m.wallAbsorptance, sun[kWest]));
        opaqueSum += atticUA * atticSum / atticOuterUA;
        opaqueSum += slabUA * slabGround + openFloorUA * c.outdoor;
        if (crawlUA > 0)
            opaqueSum +=
                crawlUA *
                ((ground.crawlWallUA + crawlVentUA) * c.outdoor + crawlGroundUA * crawlGround) /
                crawlOuterUA;
        opaqueSum += betweenUA * basement;

        // Sun through the windows, with the overhangs' shade.
        double solar = 0;
        for (int o = 0; o < kOrientations; ++o) {
            const CWindowGroup& w = m.windows[o];
            if (w.area <= 0)
                continue;
            const double shade = cooling ? w.shading.closedMultiplier : w.shading.openMultiplier;
            const CSurfaceSun& s = sun[o];
            const double beam =
                (s.beam + s.circumsolar) * overhang[o].Sunlit(c.sun[0], s.cosIncidence);
            const double diffuse = s.sky * overhang[o].skyView + s.ground;
            solar +=
                w.area * shade *
                ((1 - w.frameFraction) * glassShgc[o] *
                     (beam * response[o].Beam(s.cosIncidence) + diffuse * response[o].diffuse) +
                 w.frameFraction * kFrameShgc * (beam + diffuse));
        }
        const double internal = m.internalGain * m.gainProfile[hourOfDay];

        CZoneNetwork::CHour hour;
        hour.airFlowUA = airHeatFactor * airflow;
        hour.lightUA = lightUA;
        hour.outdoor = c.outdoor;
        hour.lightOutside = lightUA > 0 ? lightSum / lightUA : c.outdoor;
        hour.opaqueUA = opaqueUA;
        hour.opaqueOutside = opaqueUA > 0 ? opaqueSum / opaqueUA : c.outdoor;
        hour.convective = (1 - m.gainRadiantFraction) * internal;
        hour.radiant = m.gainRadiantFraction * internal + solar;

        // The network is linear: the air temperature moves in proportion to the heat added.
        constexpr double probe = 1000;
        const CZoneNetwork::CState free = zone.Step(hour, mass, 0);
        const CZoneNetwork::CState probed = zone.Step(hour, mass, probe);
        const double freeAir = free.air;
        const double perBtu = (probed.air - freeAir) / probe;
        const double heatNeed = canHeat ? (heatSet - freeAir) / perBtu : 0;
        const double coolNeed = canCool ? (freeAir - m.coolSetpoint) / perBtu : 0;
        const double latent = m.idealLoads ? 0
                                           : airflow * 4840 * airHeatFactor / kAirHeatSeaLevel *
                                                     std::max(0.0, c.humidity - kIndoorHumidity) +
                                                 m.latentFraction * internal;
        const CHvacHour h = houseSystem.Serve(heatNeed, coolNeed, latent, c.outdoor);
        const double previousInside = inside;
        const double share = (h.heat - h.cool) / probe;
        inside = free.air + share * (probed.air - free.air);
        mass = free.mass + share * (probed.mass - free.mass);
        cooling = h.cool > 0 || inside > m.coolSetpoint - 1;
        Record(result.house, months[i], h.groups);
        result.housePeaks[0] = std::max(result.housePeaks[0], h.heat);
        result.housePeaks[1] = std::max(result.housePeaks[1], h.cool);
        result.housePeaks[2] = std::max(result.housePeaks[2], h.cool + h.latent);
        auto total = h.groups;

        if (m.HasBasement()) {
            const double bUA = basementGroundUA + basementAirUA + betweenUA;
            const double bBase = basementStep * basement + basementGroundUA * basementGround +
                                 basementAirUA * c.outdoor + betweenUA * previousInside +
                                 m.basementGain;
            const double bFree = bBase / (basementStep + bUA);
            const CHvacHour b = basementSystem.Serve(
                canHeat ? (m.basementHeatSetpoint - bFree) * (basementStep + bUA) : 0,
                canCool ? (bFree - m.basementCoolSetpoint) * (basementStep + bUA) : 0, 0,
                c.outdoor);
            basement = (bBase + b.heat - b.cool) / (basementStep + bUA);
            Record(result.basement, months[i], b.groups);
            result.basementPeaks[0] = std::max(result.basementPeaks[0], b.heat);
            result.basementPeaks[1] = std::max(result.basementPeaks[1], b.cool);
            result.basementPeaks[2] = std::max(result.basementPeaks[2], b.cool + b.latent);
            for (int g = 0; g < kGroups; ++g)
                total[g] += b.groups[g];
        }
        Record(result.total, months[i], total);
    }
    return result;
}
