#include "platform/db_commit_group.h"

CDbCommitGroup::CDbCommitGroup(CDbConnection& db, std::chrono::milliseconds interval)
    : db(db), interval(interval) {
}

CDbCommitGroup::~CDbCommitGroup() {
    // Without an explicit Commit this runs on the way out of an exception, which carries its own
    // report: a commit that fails as well is dropped, and `held` rolls back.
    try {
        Commit();
    } catch (...) {
    }
}

void CDbCommitGroup::Add(const std::function<void()>& change) {
    if (!held) {
        held.emplace(db);
        heldSince = std::chrono::steady_clock::now();
    }
    change();
    if (std::chrono::steady_clock::now() - heldSince >= interval)
        Commit();
}

void CDbCommitGroup::Commit() {
    if (!held)
        return;
    held->Commit();
    held.reset();
}
