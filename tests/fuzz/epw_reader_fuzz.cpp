// The EPW weather reader: any text is a year of weather or a refusal naming the line.
#include "epw_reader.h"
#include "fuzz/fuzz_folder.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(FuzzText(data, size))};
    try {
        const CWeatherYear year = CEpwReader::Read(in, "fuzz.epw");
        // What is accepted is a finite, plausible year.
        if (year.hours.size() != CWeatherYear::kHours || !std::isfinite(year.latitude))
            std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
