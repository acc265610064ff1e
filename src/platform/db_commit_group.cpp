#include "platform/db_commit_group.h"

#include "platform/db_connection.h"
#include "platform/db_exception.h"
#include "platform/settled_check.h"

#include <QEventLoop>
#include <QTimer>

namespace {

// How long a commit, or the start of its transaction, waits for readers to let go: long enough
// for the short reads of other connections to end, short enough that a program holding the file
// for long costs the batch little before the changes are tried again an interval later.
constexpr std::chrono::milliseconds commitWait(150);

} // namespace

CDbCommitGroup::CDbCommitGroup(CDbConnection& db, std::chrono::milliseconds interval)
    : db(db), interval(interval), timer(std::make_unique<QTimer>()) {
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [this] { OnTimer(); });
}

CDbCommitGroup::~CDbCommitGroup() {
    timer->stop();
    // A commit that fails has rolled back already; nothing may leave a destructor.
    try {
        TryCommit();
    } catch (...) {
    }
}

void CDbCommitGroup::Add(const std::string& name, std::function<void()> change) {
    if (held.empty() && !open)
        heldSince = std::chrono::steady_clock::now();
    // After a busy attempt the change waits for the next one, made with the others then, so that
    // the held changes are not all made again for every new one.
    if (!open && (retryPending || !Reopen())) {
        Hold(name, std::move(change));
        return;
    }
    try {
        change();
    } catch (const CDbException& error) {
        if (!error.IsBusy())
            throw;
        // A change too large for the cache needs the whole file at once and met a reader.
        Rollback();
        Hold(name, std::move(change));
        return;
    }
    held.push_back({name, std::move(change)});
    const auto age = std::chrono::steady_clock::now() - heldSince;
    if (age >= interval)
        TryCommit();
    else if (!timer->isActive())
        timer->start(std::chrono::ceil<std::chrono::milliseconds>(interval - age));
}

void CDbCommitGroup::Hold(const std::string& name, std::function<void()> change) {
    held.push_back({name, std::move(change)});
    if (lastCause.empty())
        lastCause = CDbException::busyCause;
    if (!timer->isActive())
        RetryLater();
}

bool CDbCommitGroup::TryCommit() {
    timer->stop();
    if (held.empty() && !open)
        return true;
    if (db.IsWaiting()) {
        // A step of the connection waits for the file, and this attempt came from the events it
        // serves: it is made once that step is over.
        lastCause = CDbException::busyCause;
        RetryLater();
        return false;
    }
    try {
        if (!open && !Reopen()) {
            RetryLater();
            return false;
        }
        if (!db.TryExecute("COMMIT", commitWait)) {
            // A busy COMMIT keeps the transaction and the lock that shuts out new readers, this
            // program's other connections among them: give both back and make the changes again
            // at the next attempt.
            lastCause = CDbException::busyCause;
            Rollback();
            RetryLater();
            return false;
        }
    } catch (const std::exception& error) {
        lastCause = error.what();
        Rollback();
        RetryLater();
        return false;
    }
    open = false;
    retryPending = false;
    lastCause.clear();
    held.clear();
    return true;
}

std::vector<std::string>
CDbCommitGroup::Finish(const std::function<bool(const std::string& cause)>& keepWaiting) {
    while (!TryCommit()) {
        timer->stop();
        if (!keepWaiting(lastCause)) {
            // The failed attempt has rolled back: what is held is only forgotten.
            std::vector<std::string> lost = Held();
            held.clear();
            retryPending = false;
            return lost;
        }
        const CSettledCheck::Wait serving;
        QEventLoop wait;
        QTimer::singleShot(interval, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return {};
}

std::vector<std::string> CDbCommitGroup::Held() const {
    std::vector<std::string> names;
    names.reserve(held.size());
    for (const Change& change : held)
        names.push_back(change.name);
    return names;
}

bool CDbCommitGroup::Reopen() {
    if (!db.TryExecute("BEGIN IMMEDIATE", commitWait)) {
        lastCause = CDbException::busyCause;
        return false;
    }
    open = true;
    try {
        for (const Change& change : held)
            change.make();
    } catch (const CDbException& error) {
        Rollback();
        if (!error.IsBusy())
            throw;
        lastCause = CDbException::busyCause;
        return false;
    } catch (...) {
        Rollback();
        throw;
    }
    return true;
}

void CDbCommitGroup::Rollback() noexcept {
    open = false;
    // The engine may have rolled back by itself after a severe failure.
    if (!db.InTransaction())
        return;
    try {
        db.Execute("ROLLBACK");
    } catch (...) {
    }
}

void CDbCommitGroup::RetryLater() {
    retryPending = true;
    timer->start(interval);
}

void CDbCommitGroup::OnTimer() {
    // Nothing may leave a timer's handler: what fails is kept for the next attempt.
    try {
        TryCommit();
    } catch (...) {
    }
}
