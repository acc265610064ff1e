#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDbConnection;
class QTimer;

// Gathers a long run of small changes into few transactions, so that the run waits for the disk
// a few times a second rather than after every change: the first change opens a transaction, and
// the group commits it once it is older than the interval, at the next change or on a timer,
// whichever comes first; the timer fires whenever the caller serves the event loop (while a
// program it started runs, for instance). A crash therefore loses at most the changes of one
// interval. A change that must be whole makes itself in its own CDbTransaction, which then undoes
// only that change when it fails.
//
// A commit waits only briefly for a lock that another connection holds (a reader in the middle
// of a read transaction, another program writing), with the events served. Should the lock last,
// it rolls back, so that the file stays readable for everyone, this program's other connections
// too, keeps the changes it holds and makes them again at the next attempt, an interval later;
// changes added meanwhile are held for that attempt. Finish, at the end of the run, tries until
// they are committed or the caller gives them up, serving the event loop meanwhile; whatever
// error an attempt meets, the changes stay held and named until then.
//     CDbCommitGroup group(db, std::chrono::milliseconds(250));
//     for (...) group.Add(name, [=] { StoreOne(...); });
//     for (const std::string& lost : group.Finish(keepWaiting)) Report(lost);
class CDbCommitGroup {
public:
    CDbCommitGroup(CDbConnection& db, std::chrono::milliseconds interval);
    // Commits what is held, without waiting for a lock; should that fail (on the way out of an
    // exception, which carries its own report), what is held is rolled back.
    ~CDbCommitGroup();
    CDbCommitGroup(const CDbCommitGroup&) = delete;
    CDbCommitGroup& operator=(const CDbCommitGroup&) = delete;

    // Makes the change, named for the user, in the group's transaction and commits once due.
    // The change may be made again, after a commit that found the file busy, so it must own
    // what it writes. A change that fails raises its exception here and is not held.
    void Add(const std::string& name, std::function<void()> change);
    // Commits what is held now, for a caller about to wait on the user. False when the file was
    // busy or the commit failed: what is held is kept and tried again an interval later.
    bool TryCommit();
    // Commits everything held, trying again each interval with the event loop served for as long
    // as keepWaiting, asked after each failed attempt with its cause, says so. Returns the names
    // of the changes given up, which are rolled back; none when all were committed.
    std::vector<std::string>
    Finish(const std::function<bool(const std::string& cause)>& keepWaiting);

    // The names of the changes held and not yet committed, oldest first.
    std::vector<std::string> Held() const;

private:
    struct Change {
        std::string name;
        std::function<void()> make;
    };

    // Opens the transaction and makes every held change in it; false when the file is busy.
    bool Reopen();
    // Keeps a change that could not be made now for the next attempt.
    void Hold(const std::string& name, std::function<void()> change);
    void Rollback() noexcept;
    // Another attempt an interval from now.
    void RetryLater();
    void OnTimer();

    CDbConnection& db;
    const std::chrono::milliseconds interval;
    std::vector<Change> held;
    // Whether the transaction is open, with every held change made in it.
    bool open = false;
    // Whether an attempt found the file busy and the next one is due on the timer.
    bool retryPending = false;
    std::chrono::steady_clock::time_point heldSince;
    std::string lastCause;
    std::unique_ptr<QTimer> timer;
};
