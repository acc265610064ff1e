// The simulator's binary weather reader. The input's first 88 bytes are the file's header; the
// rest, repeated, fills the year's records, so that mutations reach every record. An input
// starting with '!' is taken as the whole file, for the short and odd-sized ones.
#include "fuzz/fuzz_folder.h"
#include "weather_year.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr std::size_t kHeaderSize = 8 + 64 + 16;
constexpr std::size_t kRecordsSize = std::size_t(CWeatherYear::kHours) * 7 * 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = FuzzText(data, size);
    std::string bytes;
    if (!input.empty() && input.front() == '!') {
        bytes = input.substr(1);
    } else {
        bytes = input.substr(0, kHeaderSize);
        bytes.resize(kHeaderSize);
        const std::string_view records = input.substr(std::min(input.size(), kHeaderSize));
        while (!records.empty() && bytes.size() < kHeaderSize + kRecordsSize)
            bytes += records;
        bytes.resize(kHeaderSize + kRecordsSize);
    }
    const auto file = WriteFuzzFile("weather.bin", bytes);
    try {
        const CWeatherYear year = CWeatherYear::Load(file);
        if (!std::isfinite(year.HeatingDegreeDays()) || !std::isfinite(year.CoolingDegreeDays()))
            std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
