/*
 * Sorts the selected windows into importable and refused ones, then words the messages about the
 * refused ones. The sorting happens once, in the constructor, and both lists keep the order of the
 * selection. The question before the import and the report after it draw on these lists and stay
 * silent when nothing was refused. The message text is kept short by two limits, on lines and on
 * name length, and whatever they cut off is given whole in the details.
 */
#include "libraries/window_import_check.h"

#include "app/number_format.h"
#include "app/unit_quantities.h"
#include "app/value_rule.h"
#include "platform/prompt.h"
#include "platform/utf8_text.h"
#include "platform/whole_text_number.h"

#include <optional>
#include <utility>

namespace {

// The refused windows the box's text names; the rest are in its details, which scroll.
constexpr size_t shownLines = 10;
// A name longer than this is cut in the box's text (not in its details), which stays readable.
constexpr size_t shownNameLength = 60;

// A name of blanks alone could not tell a window apart in the library's lists.
bool HasName(const std::string& name) {
    return name.find_first_not_of(" \t") != std::string::npos;
}

std::string Windows(size_t count) {
    return std::to_string(count) + (count == 1 ? " window" : " windows");
}

} // namespace

CWindowImportCheck::CWindowImportCheck(const std::vector<CV5Window>& selected) {
    for (const CV5Window& window : selected) {
        if (std::string reason = Refusal(window); !reason.empty())
            refused.push_back({window.id, window.name, std::move(reason)});
        else
            importable.push_back(window);
    }
}

// Returns the first reason found, or an empty text for a window that can be imported. ID and name
// come before the numbers, so a window lacking both a name and a width is refused for its name.
std::string CWindowImportCheck::Refusal(const CV5Window& window) {
    if (!ParseWholeNumber(window.id))
        return "it has no ID.";
    if (!HasName(window.name))
        return "it has no name.";
    // The area is judged as the file gives it, not worked out from width and height. The texts are
    // referred to, not copied, which holds as long as window does.
    const std::pair<CValueRule, const std::string&> values[] = {
        {CValueRule::UFactor(), window.ufactor},
        {CValueRule::Shgc(), window.shgc},
        {CValueRule::Size("Area", AREA_QUANTITY), window.area},
        {CValueRule::Size("Width", LENGTH_QUANTITY), window.width},
        {CValueRule::Size("Height", LENGTH_QUANTITY), window.height},
    };
    for (const auto& [rule, text] : values) {
        const std::optional<double> value = WholeTextNumber<double>(text);
        if (!value)
            return "a value is missing.";
        if (std::string refusal = rule.Refusal(*value); !refusal.empty())
            return refusal;
    }
    return {};
}

std::string CWindowImportCheck::Label(const Refused& window, size_t nameLength) {
    std::string label = "Window " + (window.id.empty() ? "without an ID" : window.id);
    if (!HasName(window.name))
        return label;
    // A nameLength of npos never cuts, as no name is longer; Details uses this.
    if (Utf8Length(window.name) > nameLength)
        return label + " (" + Utf8Left(window.name, nameLength) + "...)";
    return label + " (" + window.name + ")";
}

std::string CWindowImportCheck::Line(const Refused& window, size_t nameLength) {
    return Label(window, nameLength) + ": " + window.reason;
}

// Needs at least one refused window. With 12 refused and 30 importable it starts "12 of the 42
// selected windows are not imported:", names ten and ends with "and 2 more"; with none importable
// it starts "None of the 12". A single refused window gets one sentence without a list.
std::string CWindowImportCheck::ListText() const {
    if (refused.size() == 1) {
        return Label(refused.front(), shownNameLength) +
               " is not imported: " + refused.front().reason;
    }
    std::string text = importable.empty() ? "None of the " + std::to_string(refused.size()) +
                                                " selected windows is imported:"
                                          : std::to_string(refused.size()) + " of the " +
                                                std::to_string(refused.size() + importable.size()) +
                                                " selected windows are not imported:";
    for (size_t index = 0; index < refused.size() && index < shownLines; ++index)
        text += "\n" + Line(refused[index], shownNameLength);
    if (refused.size() > shownLines)
        text += "\nand " + std::to_string(refused.size() - shownLines) +
                " more, all listed under Show Details.";
    return text;
}

// Empty when the box's text already says everything: ten refused windows with names of 60
// characters need no details, while one name of 61 brings up the lines of all refused windows. The
// limits must match those of ListText, whose last line points to these details.
std::string CWindowImportCheck::Details() const {
    bool cut = refused.size() > shownLines;
    for (size_t index = 0; index < refused.size() && !cut; ++index)
        cut = Utf8Length(refused[index].name) > shownNameLength;
    if (!cut)
        return {};
    std::string details;
    for (const Refused& window : refused)
        details += Line(window, std::string::npos) + "\n";
    return details;
}

// True without a box when nothing was refused. With nothing left to import there is no question to
// ask, so the box only informs and the answer is false; otherwise only Yes lets the import go on.
bool CWindowImportCheck::AskToImport() const {
    if (refused.empty())
        return true;
    MessageRequest request{.text = ListText(),
                           .caption = CPrompt::ApplicationTitle(),
                           .buttons = MsgButtons::OK,
                           .icon = MsgIcon::Warning,
                           .details = Details()};
    if (importable.empty()) {
        CPrompt::MessageBox(request);
        return false;
    }
    request.text +=
        "\n\nImport the " +
        (importable.size() == 1 ? std::string("other window")
                                : std::to_string(importable.size()) + " other windows") +
        "?";
    request.buttons = MsgButtons::YesNo;
    request.icon = MsgIcon::Question;
    return CPrompt::MessageBox(request) == IDYES;
}

// The number imported comes from the caller and is not taken from the importable list.
void CWindowImportCheck::TellImported(size_t imported) const {
    if (refused.empty())
        return;
    CPrompt::MessageBox(
        {.text = Windows(imported) + " imported; " + std::to_string(refused.size()) + " refused.",
         .caption = CPrompt::ApplicationTitle(),
         .buttons = MsgButtons::OK,
         .icon = MsgIcon::Information});
}
