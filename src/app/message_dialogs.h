#pragma once

// The program's own message boxes (all other messages use CPrompt::AppMessageBox).
//     ShowInfoMessage("Error opening registry key: " + key);   // titled "Information"
//     switch (AskYesNo("Record exists. Overwrite it?", true, true)) {
//     case 1: ... (Yes, or "Yes to All" now or earlier)   case 0: ... (No)   case -1: ... }
//     YesToAllScope yesToAll; // one series of questions: an import, a copy
// Both run through CPrompt, so tests answer them with a scripted answerer.

#include <optional>
#include <string>

// Shows the information box (dialog 173) and returns when it is closed. Without a caption the
// box is titled "Information".
void ShowInfoMessage(const std::string& text,
                     const std::optional<std::string>& caption = std::nullopt);

// Asks the question box (dialog 174): 1 for Yes or "Yes to All", 0 for No, -1 for Cancel, the
// Escape key or the close box. With allowYesToAll the "Yes to All" button is shown, and once
// chosen it answers every later question that allows it, until a question that does not allow
// it or ResetYesToAll. Without a caption the box has an empty title.
int AskYesNo(const std::string& text, bool showCancel, bool allowYesToAll,
             const std::optional<std::string>& caption = std::nullopt);

// Forgets a "Yes to All" answer.
void ResetYesToAll();

// One series of questions that a "Yes to All" may answer, such as one import or one copy: it
// starts without an answer given before it and forgets its own however it ends, so that no
// answer reaches a later operation.
class YesToAllScope {
public:
    YesToAllScope() { ResetYesToAll(); }
    ~YesToAllScope() { ResetYesToAll(); }
    YesToAllScope(const YesToAllScope&) = delete;
    YesToAllScope& operator=(const YesToAllScope&) = delete;
};
