#include "platform/db_busy_wait.h"

#include "platform/db_exception.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <sqlite3.h>
#include <vector>

namespace {

// One slice of a wait: short enough that the window never seems to stall.
constexpr std::chrono::milliseconds slice(10);

thread_local CDbBusyWait::Scope* innermost = nullptr;
// The connections of this thread in the middle of a wait, and how many there are in the whole
// process, so that a statement need not look at the list while none waits.
thread_local std::vector<sqlite3*> waitingConnections;
std::atomic<int> waitsInProgress{0};

bool OnUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Marks the connection as waiting for as long as it lives.
class WaitingMark {
public:
    WaitingMark(sqlite3* db, bool& waiting) : db(db), waiting(waiting) {
        waiting = true;
        waitingConnections.push_back(db);
        ++waitsInProgress;
    }
    ~WaitingMark() {
        --waitsInProgress;
        waitingConnections.erase(
            std::find(waitingConnections.begin(), waitingConnections.end(), db));
        waiting = false;
    }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    sqlite3* db;
    bool& waiting;
};

} // namespace

CDbBusyWait::Scope::Scope(Policy policy) : policy(std::move(policy)), outer(innermost) {
    innermost = this;
}

CDbBusyWait::Scope::~Scope() {
    innermost = outer;
}

const CDbBusyWait::Policy& CDbBusyWait::Scope::Current() {
    static const Policy standard;
    return innermost ? innermost->policy : standard;
}

CDbBusyWait::ShortWait::ShortWait(CDbBusyWait& wait, std::chrono::milliseconds limit)
    : wait(wait), previous(wait.connectionLimit) {
    wait.connectionLimit = limit;
}

CDbBusyWait::ShortWait::~ShortWait() {
    wait.connectionLimit = previous;
}

CDbBusyWait::CDbBusyWait(sqlite3* db) : db(db) {
    sqlite3_busy_handler(db, &CDbBusyWait::OnBusy, this);
}

CDbBusyWait::~CDbBusyWait() {
    sqlite3_busy_handler(db, nullptr, nullptr);
}

void CDbBusyWait::RefuseWhileWaiting(sqlite3* db) {
    if (waitsInProgress.load(std::memory_order_relaxed) == 0)
        return;
    if (std::find(waitingConnections.begin(), waitingConnections.end(), db) !=
        waitingConnections.end())
        throw CDbException("Another database action of this program is still waiting for the "
                           "database.");
}

bool CDbBusyWait::ThreadIsWaiting() {
    return !waitingConnections.empty();
}

int CDbBusyWait::OnBusy(void* context, int attempt) {
    // Nothing may leave the engine's callback.
    try {
        return static_cast<CDbBusyWait*>(context)->Wait(attempt) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

bool CDbBusyWait::Wait(int attempt) {
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        since = now;
    const Policy& policy = Scope::Current();
    const std::chrono::milliseconds limit = std::min(policy.limit, connectionLimit);
    if (now - since >= limit || waiting)
        return false;
    for (sqlite3* outer : waitingConnections)
        if (!sqlite3_get_autocommit(outer))
            return false;
    if (policy.giveUp && policy.giveUp())
        return false;
    const auto rest = std::chrono::ceil<std::chrono::milliseconds>(since + limit - now);
    const std::chrono::milliseconds pause = std::min(slice, rest);
    const WaitingMark mark(db, waiting);
    if (!OnUserInterfaceThread()) {
        sqlite3_sleep(static_cast<int>(pause.count()));
        return true;
    }
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    loop.exec(policy.serveInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !(policy.giveUp && policy.giveUp());
}
