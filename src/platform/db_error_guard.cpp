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
    if (!dbError || !(dbError->IsBusy() || dbError->IsReadOnly()))
        return error.what();
    return name + " failed: " + Cause(error) + ". Nothing was changed" +
           (edit == EditKept ? "; your edit is kept." : ".");
}

std::string CDbErrorGuard::Cause(const std::exception& error) {
    const auto* dbError = dynamic_cast<const CDbException*>(&error);
    if (dbError && dbError->IsBusy())
        return CDbException::busyCause;
    if (dbError && dbError->IsReadOnly())
        return "the database file is read-only";
    return error.what();
}
