#include "platform/db_error_guard.h"

#include "platform/prompt.h"

#include <exception>

bool CDbErrorGuard::Run(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        // A CDbException's text is the engine's own message.
        CPrompt::AppMessageBox(error.what(), MsgButtons::OK);
    }
    return false;
}
