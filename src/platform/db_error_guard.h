#pragma once

// The one place where an error that leaves a command or control handler is reported: Qt's event
// loop must never see an exception, so every command the router dispatches, every control handler
// connected through CTemplateWindow and every grid message a view receives runs inside
//     CDbErrorGuard::Run([this] { OnSomething(); });
// A database error shows the engine's text in a message box and the action is abandoned where it
// stood; any other error is shown with its own text in the same way.

#include <functional>

class CDbErrorGuard {
public:
    // Runs the action; false when it ended with an error (already shown to the user).
    static bool Run(const std::function<void()>& action);
};
