#include "platform/db_error_guard.h"

#include "platform/db_exception.h"
#include "platform/prompt.h"

bool CDbErrorGuard::Run(const std::function<void()>& action) {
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
    const auto* dbError = dynamic_cast<const CDbException*>(&error);
    std::string cause;
    if (dbError && dbError->IsBusy())
        cause = CDbException::busyCause;
    else if (dbError && dbError->IsReadOnly())
        cause = "the database file is read-only";
    else
        return error.what();
    return name + " failed: " + cause + ". Nothing was changed" +
           (edit == EditKept ? "; your edit is kept." : ".");
}
