// The engine's readers of what the DOE-2 programs leave: the sizing and the final report, the
// error scan, the result file and the companion window data file. They return a failure with a
// reason for any input and never throw. The first byte picks the reader and, for the loads
// summary, the run's mode.
#include "app/app_settings.h"
#include "engine/calc_results.h"
#include "engine/doe2_files.h"
#include "engine/window_data_file.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    theSettings.doe2Directory = (FuzzFolder() / "").string();
    const std::string_view text = FuzzText(data + 1, size - 1);
    CCalcResults calc(static_cast<short>(data[0] & 1));
    calc.hvacType = std::string(1, (data[0] & 2) ? '2' : '0');
    switch ((data[0] >> 2) % 5) {
    case 0:
        calc.ReadSizingResults(WriteFuzzFile(doe2files::kSizingReport, text));
        break;
    case 1:
        calc.ExtractLoads(WriteFuzzFile(doe2files::kOutput, text));
        break;
    case 2:
        WriteFuzzFile(doe2files::kFinalReport, text);
        calc.CheckSimulationErrors();
        break;
    case 3:
        WriteFuzzFile(doe2files::kReadout, text);
        calc.ReadResults();
        break;
    default: {
        std::array<WindowFrame, 5> frames;
        std::string message;
        ReadWindowFrames(WriteFuzzFile("window.dat", text).string(),
                         {"1", "-1", "21", "1e300", "x"}, frames, message);
        break;
    }
    }
    return 0;
}
