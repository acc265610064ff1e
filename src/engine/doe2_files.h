#pragma once

// Names of the files that pass between the engine and the DOE-2 programs. All of them lie in the
// DOE-2 directory (relative names below are taken from it). File names are case-sensitive here,
// so each file is written and read under exactly the one spelling given.
namespace doe2files {

// The two programs, run with the DOE-2 directory as their current folder and no arguments.
inline constexpr const char* kProcessor = "exe/doebdl";
inline constexpr const char* kSimulator = "exe/doesim";

// Data files shipped in the DOE-2 directory and the working copies the programs read.
inline constexpr const char* kKeywordData = "data/bdlkey.bin";
inline constexpr const char* kLibraryData = "data/nfrc900.lib";
inline constexpr const char* kWindowData = "data/window.dat";
inline constexpr const char* kHeaderData = "data/HDRFIL.BIN";
inline constexpr const char* kPlotData = "data/Ppfile.tmp";
inline constexpr const char* kKeywordCopy = "bdlkey.tmp";
inline constexpr const char* kLibraryCopy = "bdllib.tmp";
inline constexpr const char* kWindowCopy = "v4lib.tmp";
inline constexpr const char* kHeaderCopy = "HDRFIL.TMP";
inline constexpr const char* kPlotCopy = "Ppfile.tmp";
inline constexpr const char* kWeatherCopy = "WEATHR.TMP";

// The standard template as installed, relative to the DOE-2 directory, and its run copy.
inline constexpr const char* kStandardTemplate = "data/DOMVIKTemplate.d2";
inline constexpr const char* kTemplateCopy = "template.d2";

// Decks: the sizing and final decks written by the engine and the one the programs read.
inline constexpr const char* kSizingDeck = "inputsiz.inp";
inline constexpr const char* kFinalDeck = "inputfin.inp";
inline constexpr const char* kProgramDeck = "input2.tmp";

// The report each program writes, and the engine's copies of it.
inline constexpr const char* kOutput = "output";
inline constexpr const char* kSizingListing = "inputsize.BDL";
inline constexpr const char* kSizingReport = "inputsize.out";
inline constexpr const char* kFinalListing = "inputfin.BDL";
inline constexpr const char* kFinalReport = "inputfin.out";
inline constexpr const char* kLastReport = "input.out";

// Files the engine derives from the reports.
inline constexpr const char* kSizingInclude = "sizing.inc";
inline constexpr const char* kReadout = "readout.dat";

} // namespace doe2files
