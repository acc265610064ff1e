// The deck writer of the calculation object: the sizing and final macro decks.
#include "app/app_settings.h"
#include "app/number_format.h"
#include "app/path_helpers.h"
#include "app/sql_literals.h"
#include "engine/calc_results.h"
#include "engine/doe2_files.h"
#include "engine/file_copy.h"
#include "engine/run_folder.h"
#include "engine/sim_errors_dlg.h"
#include "engine/window_data_file.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kSuffixes[5] = {"_N", "_E", "_S", "_W", "_H"};
// Longest location text of the deck, in bytes.
constexpr size_t kLocationLength = 15;

// A text made safe for one deck line: control characters (line breaks among them) become blanks,
// and a "#{", which would start a macro, gets a blank after its '#'.
std::string DeckText(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    for (size_t at = text.find("#{"); at != std::string::npos; at = text.find("#{", at + 2))
        text.insert(at + 1, 1, ' ');
    return text;
}

// A text for the inside of a quoted deck value: a double quote, which would end the value
// early, becomes an apostrophe.
std::string QuotedDeckText(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + text + "\"";
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The first bytes of a UTF-8 text, cut so that no character is split.
std::string CutAtCharacter(const std::string& text, size_t length) {
    if (text.size() <= length)
        return text;
    size_t end = length;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// Collects the lines of one deck, each ended by CR LF.
class DeckLines {
public:
    void Set(const std::string& key, int blanks, const std::string& value) {
        text += "##set1 " + key + std::string(static_cast<size_t>(blanks), ' ') + DeckText(value) +
                "\r\n";
    }
    void Include(const std::string& name) { text += "##include " + DeckText(name) + "\r\n"; }
    std::string text;
};

// The name under which the decks include the template: the text after the last backslash of
// its path, or the whole path when it has none.
std::string TemplateName(const std::string& templatePath) {
    const size_t slash = templatePath.rfind('\\');
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

std::string DeckOf(const CCalcResults& calc, int keyCalc,
                   const std::array<WindowFrame, 5>& frames) {
    const bool existing = !calc.IsNewConstruction();
    const std::string set = existing ? "E" : "N";
    DeckLines deck;
    deck.Set("Run_ID", 15, QuotedDeckText(calc.runId));
    deck.Set("Key_Calc", 13, std::to_string(keyCalc));
    deck.Set("House_Type", 11, calc.houseType);
    deck.Set("Flr_Area", 13, calc.floorArea);
    deck.Set("Fdn_Type", 13, calc.foundationType);
    deck.Set("Loc", 18, ReplaceParentheses(CutAtCharacter(calc.location, kLocationLength)));
    if (existing)
        deck.Set("Sizing_Window_Type", 3, calc.sizingWindowType);
    deck.Set(set + "CeilConst", 11, Lower(calc.ceilConst));
    deck.Set(set + "WallConst", 11, Lower(calc.wallConst));
    deck.Set(set + "CarpetedSlabConst", 3, Lower(calc.carpetedSlabConst));
    deck.Set(set + "BasementWallConst", 3, Lower(calc.basementWallConst));
    deck.Set(set + "BasementFloorConst", 2, Lower(calc.basementFloorConst));
    deck.Set(set + "RaisedFloorConst", 4, Lower(calc.raisedFloorConst));
    deck.Set(set + "CrawlSpaceWallConst", 4, Lower(calc.crawlSpaceWallConst));
    deck.Set("Run_ID", 15, "0");
    deck.Set("Units", 16, "0");
    deck.Set("HVAC_Type", 12, calc.hvacType);
    for (int i = 0; i < 5; ++i) {
        const bool named = theSettings.useGTCModel && calc.windowType[i] != "-1";
        deck.Set(std::string("Window_Type") + kSuffixes[i], 8, named ? calc.windowType[i] : "0");
    }
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("Shading_Type") + kSuffixes[i], 7, calc.shadingType[i]);
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("Area") + kSuffixes[i], i == 4 ? 15 : 14, calc.windowArea[i]);
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("Frame_Width") + kSuffixes[i], 9, FormatFixed(frames[i].width, 6));
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("Frame_Cond") + kSuffixes[i], 5,
                 FormatFixed(frames[i].conductance, 6));
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("U-Factor") + kSuffixes[i], 9, calc.uFactor[i]);
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("SHGF") + kSuffixes[i], 13, calc.shgf[i]);
    for (int i = 0; i < 5; ++i)
        deck.Set(std::string("CFM") + kSuffixes[i], 14, calc.cfm[i]);
    deck.Set("ClimateZone", 8, calc.climateZone);
    deck.Include(TemplateName(CCalcResults::TemplatePath()));
    return deck.text;
}

} // namespace

bool CCalcResults::WriteDecks(std::string& message) {
    std::array<WindowFrame, 5> frames{};
    if (theSettings.useGTCModel && !theSettings.windowDataPath.empty() &&
        !ReadWindowFrames(theSettings.windowDataPath, windowType, frames, message))
        return false;

    const std::filesystem::path folder = RunFolder();
    // The second line names the folder and the system's reason.
    std::string reason;
    const auto cause = [&] { return "\n" + folder.string() + ": " + reason; };
    if (!WriteRunFile(folder / doe2files::kSizingDeck, DeckOf(*this, 0, frames), &reason)) {
        message = "Filed to open inputsize.inp file" + cause();
        return false;
    }
    // The template also goes under the name the decks include; its copy is not checked here,
    // a missing template is reported by the run.
    const std::string templatePath = TemplatePath();
    CopyRunFile(ToNativePath(templatePath), folder / ToNativePath(TemplateName(templatePath)));

    if (!WriteRunFile(folder / doe2files::kFinalDeck,
                      DeckOf(*this, orientationMode == 1 ? 2 : 1, frames), &reason)) {
        message = "Filed to open inputfin.inp file" + cause();
        return false;
    }
    return true;
}

int CCalcResults::WriteInputFiles() {
    std::string message;
    if (WriteDecks(message))
        return 0;
    CSimErrorsDlg dlg;
    dlg.runName = deckErrorRunName;
    dlg.errorText = message;
    dlg.DoModal();
    return -1;
}
