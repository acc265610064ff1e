#pragma once

#include "hourly_simulation.h"
#include "report_writer.h"

#include <string>

// The simulator's report blocks: the system design parameters (SV-A) with the numbers the
// sizing reader takes, and the monthly loads summary (SS-H) with its units on line 10, totals on
// line 39 and maxima on line 40 counted from the block's header.
class CSimReport {
public:
    explicit CSimReport(CReportWriter& text) : text(text) {}

    struct CDesign {
        CEquipmentSize equipment;
        double floorArea = 0;
        double volume = 0;
        double heatingDesignTemp = 0;
        double coolingDesignTemp = 0;
        double fanKw = 0;
        double peakHeatLoad = 0; // Btu/h
        double peakCoolLoad = 0; // Btu/h
    };

    void DesignParameters(const std::string& system, const CDesign& design);
    void MonthlyLoads(const std::string& system, const CSystemLoads& loads);

private:
    CReportWriter& text;
};
