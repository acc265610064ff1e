#pragma once

#include <stdexcept>
#include <string>

// A failure of the database engine: the engine's own message, its result code when it gave one,
// and the SQL text that was being run, if any.
class CDbException : public std::runtime_error {
public:
    explicit CDbException(const std::string& message, int code = 0, std::string sql = {})
        : std::runtime_error(message), code(code), sql(std::move(sql)) {}

    std::string Message() const { return what(); }
    // The engine's extended result code, or 0 for failures found by this layer itself.
    int Code() const { return code; }
    // Whether another connection held a lock that the step needed for longer than it waited
    // (the engine's SQLITE_BUSY, 5); the step then had no effect.
    bool IsBusy() const { return (code & 0xff) == 5; }
    // Whether the step would have written to a file it may only read (the engine's
    // SQLITE_READONLY, 8).
    bool IsReadOnly() const { return (code & 0xff) == 8; }
    // How a busy file is named to the user, in place of the engine's "database is locked".
    static constexpr const char* busyCause = "the database is locked by another program";
    const std::string& Sql() const { return sql; }

private:
    int code;
    std::string sql;
};

// Whether the error is another program's lock on the database.
inline bool IsBusyError(const std::exception& error) {
    const auto* dbError = dynamic_cast<const CDbException*>(&error);
    return dbError && dbError->IsBusy();
}
