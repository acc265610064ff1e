/*
 * Runs actions so that a failure ends in a message box, and words that message. FileCause sorts
 * the errors: a busy or read-only file gets a plain phrase, and the rest give an empty text, which
 * the other methods take as the sign to use the error's own words.
 */
#include "platform/db_error_guard.h"

#include "platform/db_exception.h"
#include "platform/prompt.h"

namespace {

// How a busy or read-only file is named to the user; empty for any other error.
std::string FileCause(const std::exception& error) {
    if (IsBusyError(error))
        return CDbException::busyCause;
    const auto* dbError = dynamic_cast<const CDbException*>(&error);
    if (dbError && dbError->IsReadOnly())
        return "the database file is read-only";
    return {};
}

} // namespace

bool CDbErrorGuard::Run(const std::function<void()>& action) {
    // With a locked file the user reads "The action failed: the database is locked by another
    // program. Nothing was changed."
    return Run("The action", action);
}

bool CDbErrorGuard::Run(const std::string& name, const std::function<void()>& action, Edit edit) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        CPrompt::AppMessageBox(FailureText(name, error, edit), MsgButtons::OK);
    }
    return false;
}

std::string CDbErrorGuard::FailureText(const std::string& name, const std::exception& error,
                                       Edit edit) {
    if (FileCause(error).empty())
        return error.what();
    return FailureText(name, error,
                       edit == EditKept ? "Nothing was changed; your edit is kept."
                                        : "Nothing was changed.");
}

std::string CDbErrorGuard::FailureText(const std::string& name, const std::exception& error,
                                       const std::string& outcome) {
    std::string cause = FileCause(error);
    if (cause.empty()) {
        // The sentence below adds its own full stop, so "No current record." loses its last
        // character first; otherwise two would follow each other.
        cause = error.what();
        if (cause.ends_with('.'))
            cause.pop_back();
    }
    return name + " failed: " + cause + ". " + outcome;
}

std::string CDbErrorGuard::Cause(const std::exception& error) {
    const std::string cause = FileCause(error);
    return cause.empty() ? error.what() : cause;
}
