/*
 * Turns a run folder's input deck into a numbered listing and a checked description for the
 * simulator. Errors from the macro expansion, the line checks and the search for required keywords
 * gather in one list, which goes into both outputs. Input errors still give exit code 0; an
 * unreadable keyword file or deck, or an exception, gives 1.
 */
#include "bdl_processor.h"

#include "building_description.h"
#include "engine/doe2_files.h"
#include "keyword_table.h"
#include "macro_processor.h"
#include "report_writer.h"
#include "text_fields.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

int CBdlProcessor::Run() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // With the old description gone first, a run that stops early leaves none behind. The digest
    // alone would not reveal it, because it covers only the deck and not the template or the
    // keyword file.
    fs::remove(runFolder / CBuildingDescription::kFileName, ignored);
    try {
        CReportWriter listing;
        listing.Line("DOMVIK BUILDING DESCRIPTION PROCESSOR");
        listing.Line("");
        CBuildingDescription description;
        std::vector<std::string>& errors = description.errors;
        CKeywordTable keywords;
        try {
            keywords = CKeywordTable::Load(runFolder / doe2files::kKeywordCopy);
        } catch (const std::exception& e) {
            listing.Error(e.what());
            listing.Save(runFolder / doe2files::kOutput);
            std::cerr << e.what() << '\n';
            return 1;
        }
        const auto digest = CBuildingDescription::DigestOf(runFolder / doe2files::kProgramDeck);
        if (!digest) {
            listing.Error(std::string("cannot read the input deck ") + doe2files::kProgramDeck);
            listing.Save(runFolder / doe2files::kOutput);
            return 1;
        }
        description.deckDigest = *digest;
        CMacroProcessor macros(runFolder, doe2files::kTemplateCopy);
        macros.Expand(doe2files::kProgramDeck);
        // This replaces the whole list, so it has to come before the loop that appends to it.
        errors = macros.Errors();
        std::size_t count = 0;
        for (const CSourceLine& line : macros.Body()) {
            char number[32];
            std::snprintf(number, sizeof number, "%5zu  ", ++count);
            listing.Line(number + line.text);
            // Only the first equals sign splits the line: "A = B = C" gives keyword A and value "B
            // = C".
            const auto equals = line.text.find('=');
            const auto place = line.file + " line " + std::to_string(line.line) + ": ";
            if (equals == std::string::npos) {
                errors.push_back(place + "expected KEYWORD = value");
                continue;
            }
            const std::string keyword(textfields::Trim(line.text.substr(0, equals)));
            const std::string value(textfields::Trim(line.text.substr(equals + 1)));
            if (const auto problem = keywords.Check(keyword, value))
                errors.push_back(place + *problem);
            else
                description.values[keyword] = value;
        }
        // Rejected values were never stored, so a required keyword whose only value was rejected
        // is reported here a second time.
        for (const std::string& keyword : keywords.RequiredKeywords())
            if (!description.values.contains(keyword))
                errors.push_back("required keyword " + keyword + " is missing");
        listing.Line("");
        for (const std::string& error : errors)
            listing.Error(error);
        listing.Line("  " + std::to_string(errors.size()) + " INPUT ERRORS");
        description.Save(runFolder / CBuildingDescription::kFileName);
        listing.Save(runFolder / doe2files::kOutput);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "doebdl: " << e.what() << '\n';
        return 1;
    }
}
