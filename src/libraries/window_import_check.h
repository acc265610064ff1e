#pragma once

// Sorts the windows selected for an import into those the library can take and those it refuses,
// each with its reason, and tells the refused ones in one box for the whole import, however many
// they are: the first of them in the text, all of them in the box's details.
//     CWindowImportCheck check(list.selectedWindows);
//     if (!check.AskToImport()) return;                 // Cancel, or nothing left to import
//     for (const CV5Window& window : check.Importable()) ...
//     check.TellImported(count);

#include "libraries/v5_db_list.h"

#include <string>
#include <vector>

class CWindowImportCheck {
public:
    explicit CWindowImportCheck(const std::vector<CV5Window>& selected);

    const std::vector<CV5Window>& Importable() const { return importable; }
    // Without refused windows, true at once. Otherwise one box lists them: when none is left it
    // says so and answers false; else it asks whether to import the others, and answers the
    // user's Yes.
    bool AskToImport() const;
    // After an import with refused windows, tells how many were imported and refused; nothing
    // when none was refused.
    void TellImported(size_t imported) const;

    // Why a window cannot become a library window, as a sentence; empty when it can. A value is
    // judged as the file holds it, one that is not finite included, so that the refusal names
    // its field.
    static std::string Refusal(const CV5Window& window);

private:
    struct Refused {
        std::string id;
        std::string name;
        std::string reason;
    };
    // "Window 60 (its name)", the name cut to nameLength characters; without a name (or with
    // blanks alone) "Window 60".
    static std::string Label(const Refused& refused, size_t nameLength);
    // "Window 60 (its name): the reason".
    static std::string Line(const Refused& refused, size_t nameLength);
    std::string ListText() const;
    std::string Details() const;

    std::vector<CV5Window> importable;
    std::vector<Refused> refused;
};
