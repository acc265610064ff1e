#pragma once

#include "platform/db_transaction.h"

#include <chrono>
#include <functional>
#include <optional>

class CDbConnection;

// Gathers a long run of small changes into few transactions: the first change opens one, and
// the first change made once it is older than the interval commits it, so that the run waits
// for the disk a few times a second rather than after every change. A change that must be whole
// makes itself in its own CDbTransaction, which then undoes only that change when it fails.
// What is held is committed by Commit and when the group goes, on the way out of an exception
// too; a crash loses at most the changes of one interval.
//     CDbCommitGroup group(db, std::chrono::milliseconds(250));
//     for (...) group.Add([&] { StoreOne(...); });
class CDbCommitGroup {
public:
    CDbCommitGroup(CDbConnection& db, std::chrono::milliseconds interval);
    ~CDbCommitGroup();
    CDbCommitGroup(const CDbCommitGroup&) = delete;
    CDbCommitGroup& operator=(const CDbCommitGroup&) = delete;

    // Makes the change in the group's transaction, and commits it once it is due.
    void Add(const std::function<void()>& change);
    // Commits what is held now, for a caller about to wait on the user.
    void Commit();

private:
    CDbConnection& db;
    const std::chrono::milliseconds interval;
    std::optional<CDbTransaction> held;
    std::chrono::steady_clock::time_point heldSince;
};
