#pragma once

// The one place where an error that leaves a command or control handler is reported: Qt's event
// loop must never see an exception, so every command the router dispatches, every control handler
// connected through CTemplateWindow and every grid message a view receives runs inside
//     CDbErrorGuard::Run([this] { OnSomething(); });
// A database error shows the engine's text in a message box and the action is abandoned where it
// stood; any other error is shown with its own text in the same way. An action that names itself
// is named in the report of a file that another program keeps locked or that is read-only:
//     CDbErrorGuard::Run("Saving the house", [this] { Save(); }, CDbErrorGuard::EditKept);

#include <exception>
#include <functional>
#include <string>

class CDbErrorGuard {
public:
    // Whether the user's edit stays on the form after the action failed.
    enum Edit { NoEdit, EditKept };

    // Runs the action; false when it ended with an error (already shown to the user).
    static bool Run(const std::function<void()>& action);
    static bool Run(const std::string& name, const std::function<void()>& action,
                    Edit edit = NoEdit);
    // What the user is told of the error: for a busy or read-only file, which action failed and
    // that it changed nothing; else the error's own text.
    static std::string FailureText(const std::string& name, const std::exception& error,
                                   Edit edit = NoEdit);
    // The same for an action whose caller knows what it left done, told in place of "Nothing was
    // changed": "<name> failed: <cause>. <outcome>", for a busy or read-only file as above, else
    // with the error's own text as the cause.
    static std::string FailureText(const std::string& name, const std::exception& error,
                                   const std::string& outcome);
    // The cause of an error in the user's words: a busy or read-only file so named, else the
    // error's own text.
    static std::string Cause(const std::exception& error);
};
