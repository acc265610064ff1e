#pragma once

#include "platform/db_recordset.h"

#include <cstdint>
#include <string>

// The program's recordset base. Every instance works on the application's shared connection
// (theApp.sharedDb), whatever connection its creator passes, and the first recordset opened
// while that connection is closed opens it on GetDefaultDBName. Adds the lookup of a row by its
// ID and the field setters that write one column of the current row.
class CDomVikDaoRecordset : public CDbRecordset {
public:
    explicit CDomVikDaoRecordset(CDbConnection* db = nullptr);

    // The ID found by the last successful FindID.
    int32_t currentId = 1;
    // Set by the field setters when asked to; cleared by Update.
    bool fieldsModified = false;

    // Makes the row whose ID is id current. False when none has it or the recordset is closed;
    // the current row, the members and currentId then stay as they were. index is not used.
    virtual bool FindID(int32_t id, int index = 0);
    // Called by Update, before the row is written, when the setters flagged a change; time is
    // the current time in seconds since 1970 (its low 32 bits).
    virtual void OnUpdateTime(int32_t time);
    virtual int32_t GetStatus();
    virtual void SetStatus(int32_t value);

    // Assign a bound member and mark it changed. Without a pending edit they start one and write
    // the row at once; otherwise the caller's Update writes it. An empty text is stored as NULL.
    void SetLongField(int32_t& member, int32_t value, bool markModified);
    void SetTextField(std::string& member, const std::string& value, bool markModified);

    void Update() override;
    // The application's default database path.
    std::string GetDefaultDBName() override;

protected:
    void MarkFieldChanged(void* member, bool markModified, bool dirty);
};
