#include "hourly_simulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;
constexpr double kWattsToBtu = 0.3170; // W/m² to Btu/h·ft²
constexpr double kBtuPerKwh = 3412.14;
constexpr double kOutsideFilm = 4.0; // Btu/h·ft²·°F, for sol-air temperatures
constexpr double kFrameShgc = 0.03;
constexpr double kDiffuseModifier = 0.85;
constexpr double kIndoorHumidity = 0.0093; // 75 °F, 50 % relative humidity
constexpr double kUnlimited = 1e9;
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Relative daily profile of internal gains (mean 1).
constexpr double kGainProfile[24] = {0.6, 0.6, 0.6, 0.6, 0.6, 0.7, 1.1, 1.3, 1.1, 0.9, 0.8, 0.8,
                                     0.8, 0.8, 0.8, 0.9, 1.1, 1.4, 1.6, 1.6, 1.5, 1.3, 1.0, 0.8};

double HumidityRatio(double dewPointC, double pressureKpa) {
    const double vapour = 0.61094 * std::exp(17.625 * dewPointC / (dewPointC + 243.04));
    return 0.622 * vapour / (pressureKpa - vapour);
}

// Share of beam solar gain at an incidence angle, relative to normal incidence.
double AngleModifier(double cosIncidence) {
    constexpr double ar = 0.25;
    if (cosIncidence <= 0)
        return 0;
    return (1 - std::exp(-cosIncidence / ar)) / (1 - std::exp(-1 / ar));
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

CHourlySimulation::CHourlySimulation(const CWeatherYear& weather) {
    const double latitude = weather.latitude * kDeg;
    const double pressure = 101.325 * std::pow(1 - 2.25577e-5 * weather.elevation, 5.2559);
    hours.resize(weather.hours.size());

    // Ground temperatures follow the year's temperature wave, damped and delayed with depth.
    std::array<double, 12> monthMean{};
    double annualMean = 0;
    for (std::size_t i = 0; i < weather.hours.size(); ++i) {
        const double f = weather.hours[i].dryBulb * 1.8 + 32;
        monthMean[Months()[i]] += f / (kMonthDays[Months()[i]] * 24);
        annualMean += f / weather.hours.size();
    }
    const auto coldest = std::min_element(monthMean.begin(), monthMean.end());
    const double amplitude = (*std::max_element(monthMean.begin(), monthMean.end()) - *coldest) / 2;
    int coldestDay = 15;
    for (int m = 0; m < coldest - monthMean.begin(); ++m)
        coldestDay += kMonthDays[m];
    const auto ground = [&](double depthFt, int day) {
        const double k = std::sqrt(kPi / (365 * 0.54)); // soil diffusivity 0.54 ft²/day
        return annualMean - amplitude * std::exp(-depthFt * k) *
                                std::cos(2 * kPi * (day - coldestDay) / 365 - depthFt * k);
    };

    std::vector<double> outdoor;
    for (std::size_t i = 0; i < weather.hours.size(); ++i) {
        const CWeatherHour& w = weather.hours[i];
        CClimateHour& c = hours[i];
        c.outdoor = static_cast<float>(w.dryBulb * 1.8 + 32);
        outdoor.push_back(c.outdoor);
        c.wind = w.windSpeed;
        c.humidity = static_cast<float>(HumidityRatio(w.dewPoint, pressure));
        const int day = static_cast<int>(i / 24) + 1;
        c.groundShallow = static_cast<float>(ground(1, day));
        c.groundDeep = static_cast<float>(ground(6, day));

        // Sun position at the middle of the hour, in local solar time.
        const double b = 2 * kPi * (day - 81) / 364;
        const double equationOfTime =
            9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);
        const double clock = static_cast<double>(i % 24) + 0.5;
        const double solarTime =
            clock + (4 * (weather.longitude - 15 * weather.timeZone) + equationOfTime) / 60;
        const double hourAngle = 15 * (solarTime - 12) * kDeg;
        const double declination = 23.45 * kDeg * std::sin(2 * kPi * (284 + day) / 365);
        const double up = std::sin(latitude) * std::sin(declination) +
                          std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
        const double east = -std::cos(declination) * std::sin(hourAngle);
        const double north = std::sin(declination) * std::cos(latitude) -
                             std::cos(declination) * std::cos(hourAngle) * std::sin(latitude);
        const std::array<double, kOrientations> facing = {north, east, -north, -east, up};
        const bool sunUp = up > 0.01;
        for (int o = 0; o < kOrientations; ++o) {
            const double cosIncidence = sunUp ? std::max(0.0, facing[o]) : 0;
            c.incidence[o] = static_cast<float>(cosIncidence);
            c.beam[o] = static_cast<float>(w.directNormal * cosIncidence * kWattsToBtu);
            c.diffuse[o] = static_cast<float>(
                (o == kSkylight ? w.diffuseHoriz : 0.5 * w.diffuseHoriz + 0.1 * w.globalHoriz) *
                kWattsToBtu);
        }
    }
    // Mean of the last 24 hours (of the hours there are at the start of the year).
    double sum = 0;
    for (std::size_t i = 0; i < hours.size(); ++i) {
        sum += outdoor[i] - (i >= 24 ? outdoor[i - 24] : 0);
        hours[i].dailyMean =
            static_cast<float>(sum / static_cast<double>(std::min<std::size_t>(i + 1, 24)));
    }

    std::vector<double> sorted(outdoor);
    std::sort(sorted.begin(), sorted.end());
    heatingDesign = sorted[static_cast<std::size_t>(0.01 * sorted.size())];
    coolingDesign = sorted[static_cast<std::size_t>(0.99 * sorted.size())];
}

CSimulationResult CHourlySimulation::Run(const CHouseModel& m, const CEquipmentSize* houseSize,
                                         const CEquipmentSize* basementSize) const {
    CSimulationResult result;
    const CSystem houseSystem(m, houseSize);
    const CSystem basementSystem(m, basementSize);
    const bool sizing = houseSize == nullptr;

    // Conductances that do not change from hour to hour.
    std::array<double, 4> wallUA{};
    for (int o = 0; o < 4; ++o) {
        const double doors = o == kNorth || o == kSouth ? m.doorArea / 2 : 0;
        wallUA[o] = m.wallU * (m.grossWall[o] - m.windows[o].area - doors);
    }
    double windowUA = 0;
    double leakageCm2 = m.specificLeakage * m.floorArea * 929.03;
    std::array<double, kOrientations> glassShgc{};
    for (int o = 0; o < kOrientations; ++o) {
        const CWindowGroup& w = m.windows[o];
        windowUA += w.uFactor * w.area;
        // Rated leakage at 75 Pa turned into an effective leakage area at 4 Pa.
        leakageCm2 += w.airLeakage * w.area * 0.000471947 * 577;
        const double glass = 1 - w.frameFraction;
        glassShgc[o] = std::max(0.0, (w.shgc - w.frameFraction * kFrameShgc) / glass);
    }
    const double doorUA = m.doorU * m.doorArea;
    const double ceilingUA = m.ceilingU * (m.footprint - m.windows[kSkylight].area);
    const double slabUA = m.foundation == 2 ? m.slabF * m.perimeter : 0;
    // Crawlspace: the floor loses to a crawlspace air temperature set by its walls, its
    // ground and one air change an hour of outdoor air.
    const double crawlFloorUA = m.foundation == 1 ? m.floorU * m.footprint : 0;
    const double crawlWallUA = m.crawlWallU * m.perimeter * m.crawlWallHeight;
    const double crawlGroundUA = 0.1 * m.footprint;
    const double crawlVentUA = 0.018 * m.footprint * m.crawlWallHeight;
    const double crawlOuterUA = crawlWallUA + crawlGroundUA + crawlVentUA;
    const double crawlUA =
        m.foundation == 1 ? crawlFloorUA * crawlOuterUA / (crawlFloorUA + crawlOuterUA) : 0;
    const double betweenUA = m.HasBasement() ? m.basementCeilingU * m.footprint : 0;
    const double basementGroundUA =
        m.basementWallU * m.perimeter * m.basementDepth + m.basementFloorU * m.footprint;
    const double basementAirUA = m.wallU * m.perimeter * (m.basementHeight - m.basementDepth) +
                                 0.018 * 0.15 * m.footprint * m.basementHeight;
    const double step = m.capacitance; // Btu/°F over one hour
    const double basementStep = m.basementCapacitance;

    double inside = m.heatSetpoint + 2;
    double basement = m.basementHeatSetpoint + 2;
    bool cooling = false;
    const auto& months = Months();
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const CClimateHour& c = hours[i];
        const int hourOfDay = static_cast<int>(i % 24);
        const bool setback = !sizing && m.setbackStart != m.setbackEnd &&
                             (m.setbackStart < m.setbackEnd
                                  ? hourOfDay >= m.setbackStart && hourOfDay < m.setbackEnd
                                  : hourOfDay >= m.setbackStart || hourOfDay < m.setbackEnd);
        const double heatSet = setback ? m.heatSetback : m.heatSetpoint;

        // Air leakage by stack and wind; windows opened when the outdoor air can cool.
        const double deltaK = std::abs(inside - c.outdoor) / 1.8;
        const double litres = leakageCm2 * std::sqrt(m.stackCoefficient * deltaK +
                                                     m.windCoefficient * c.wind * c.wind);
        double airflow = litres * 2.11888; // cfm
        if (!sizing && m.ventilationAch > 0 && inside > m.ventilationTemp &&
            c.outdoor < inside - 3 && c.outdoor > m.heatSetpoint - 10)
            airflow += m.ventilationAch * m.volume / 60;
        const double airUA = 1.08 * airflow;

        // Solar and internal gains.
        double gains = m.internalGain * kGainProfile[hourOfDay];
        for (int o = 0; o < kOrientations; ++o) {
            const CWindowGroup& w = m.windows[o];
            if (w.area <= 0)
                continue;
            const double shade = cooling ? w.shading.closedMultiplier : w.shading.openMultiplier;
            const double beam = c.beam[o];
            const double diffuse = c.diffuse[o];
            gains += w.area * shade *
                     ((1 - w.frameFraction) * glassShgc[o] *
                          (beam * AngleModifier(c.incidence[o]) + diffuse * kDiffuseModifier) +
                      w.frameFraction * kFrameShgc * (beam + diffuse));
        }

        // Heat balance of the living space: sum of UA × source temperature.
        double ua = windowUA + doorUA + airUA + ceilingUA + slabUA + crawlUA + betweenUA;
        double uaT = (windowUA + doorUA + airUA) * c.outdoor;
        for (int o = 0; o < 4; ++o) {
            ua += wallUA[o];
            uaT += wallUA[o] *
                   (c.outdoor + m.wallAbsorptance * (c.beam[o] + c.diffuse[o]) / kOutsideFilm);
        }
        const double roofSun = c.beam[kSkylight] + c.diffuse[kSkylight];
        uaT += ceilingUA * (c.outdoor + 0.5 * m.roofAbsorptance * roofSun / kOutsideFilm);
        uaT += slabUA * c.dailyMean;
        if (crawlUA > 0)
            uaT += crawlUA *
                   ((crawlWallUA + crawlVentUA) * c.outdoor + crawlGroundUA * c.groundShallow) /
                   crawlOuterUA;
        uaT += betweenUA * basement;

        const double base = step * inside + uaT + gains;
        const double free = base / (step + ua);
        const double heatNeed = (heatSet - free) * (step + ua);
        const double coolNeed = (free - m.coolSetpoint) * (step + ua);
        const double latent = airflow * 4840 * std::max(0.0, c.humidity - kIndoorHumidity) +
                              m.latentFraction * m.internalGain * kGainProfile[hourOfDay];
        const CHvacHour h = houseSystem.Serve(heatNeed, coolNeed, latent, c.outdoor);
        const double previousInside = inside;
        inside = (base + h.heat - h.cool) / (step + ua);
        cooling = h.cool > 0 || inside > m.coolSetpoint - 1;
        Record(result.house, months[i], h.groups);
        result.housePeaks[0] = std::max(result.housePeaks[0], h.heat);
        result.housePeaks[1] = std::max(result.housePeaks[1], h.cool);
        result.housePeaks[2] = std::max(result.housePeaks[2], h.cool + h.latent);
        auto total = h.groups;

        if (m.HasBasement()) {
            const double bUA = basementGroundUA + basementAirUA + betweenUA;
            const double groundT = 0.5 * (c.groundShallow + c.groundDeep);
            const double bBase = basementStep * basement +
                                 (m.basementWallU * m.perimeter * m.basementDepth) * groundT +
                                 m.basementFloorU * m.footprint * c.groundDeep +
                                 basementAirUA * c.outdoor + betweenUA * previousInside +
                                 m.basementGain;
            const double bFree = bBase / (basementStep + bUA);
            const CHvacHour b = basementSystem.Serve(
                (m.basementHeatSetpoint - bFree) * (basementStep + bUA),
                (bFree - m.basementCoolSetpoint) * (basementStep + bUA), 0, c.outdoor);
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
