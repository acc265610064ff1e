#include "platform/db_busy_wait.h"

#include "platform/db_exception.h"
#include "platform/settled_check.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

// One slice of a wait: short enough that the window never seems to stall.
constexpr std::chrono::milliseconds slice(10);

thread_local CDbBusyWait::Scope* innermost = nullptr;
// What an event served during this thread's last wait threw, until its step raises it.
thread_local std::exception_ptr eventFailure;
// Whether a handler has waited since the program last settled (see HandlerHasWaited).
bool handlerHasWaited = false;

// The connections in the middle of a wait, of every thread: a connection may be used by another
// thread than the one that waits on it (see CDbConnection::Loan). How many there are is kept
// apart, so that a statement need not take the lock while none waits.
struct WaitingConnection {
    sqlite3* db;
    std::thread::id thread;
};
std::mutex waitingLock;
std::vector<WaitingConnection> waitingConnections;
std::atomic<int> waitsInProgress{0};

bool OnUserInterfaceThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Marks the connection as waiting for as long as it lives.
class WaitingMark {
public:
    WaitingMark(sqlite3* db, bool& waiting) : db(db), waiting(waiting) {
        const std::lock_guard lock(waitingLock);
        waitingConnections.push_back({db, std::this_thread::get_id()});
        waiting = true;
        ++waitsInProgress;
    }
    ~WaitingMark() {
        const std::lock_guard lock(waitingLock);
        --waitsInProgress;
        waiting = false;
        waitingConnections.erase(
            std::find_if(waitingConnections.begin(), waitingConnections.end(),
                         [this](const WaitingConnection& waiter) { return waiter.db == db; }));
    }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    sqlite3* db;
    bool& waiting;
};

// Whether a connection of this thread that is waiting holds a write transaction: a wait inside
// its wait could only end at its limit.
bool OuterWaitIsWriting() {
    const std::lock_guard lock(waitingLock);
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(waitingConnections.begin(), waitingConnections.end(),
                       [self](const WaitingConnection& waiter) {
                           return waiter.thread == self &&
                                  sqlite3_txn_state(waiter.db, nullptr) == SQLITE_TXN_WRITE;
                       });
}

// While one slice of a wait serves events, holds the program's posted messages (event types from
// QEvent::User on) and deferred deletes that come due, and posts them again when it ends, ahead
// of what was posted later: they reach their objects once the wait is over, a deferred delete
// once the waiting handler has returned.
class HeldEvents : public QObject {
public:
    HeldEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldEvents() override {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : held)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release(), Qt::HighEventPriority);
    }
    HeldEvents(const HeldEvents&) = delete;
    HeldEvents& operator=(const HeldEvents&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete && event->type() < QEvent::User)
            return false;
        held.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held;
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
    if (waitsInProgress.load(std::memory_order_acquire) == 0)
        return;
    const std::lock_guard lock(waitingLock);
    if (std::any_of(waitingConnections.begin(), waitingConnections.end(),
                    [db](const WaitingConnection& waiter) { return waiter.db == db; }))
        throw CDbException("Another database action of this program is still waiting for the "
                           "database.");
}

bool CDbBusyWait::ThreadIsWaiting() {
    if (waitsInProgress.load(std::memory_order_acquire) == 0)
        return false;
    const std::lock_guard lock(waitingLock);
    const std::thread::id self = std::this_thread::get_id();
    return std::any_of(waitingConnections.begin(), waitingConnections.end(),
                       [self](const WaitingConnection& waiter) { return waiter.thread == self; });
}

void CDbBusyWait::RethrowEventFailure() {
    if (eventFailure)
        std::rethrow_exception(std::exchange(eventFailure, nullptr));
}

bool CDbBusyWait::HandlerHasWaited() {
    return handlerHasWaited;
}

int CDbBusyWait::OnBusy(void* context, int attempt) {
    // Nothing may leave the engine's callback: what the wait or its events throw ends the wait,
    // and the step raises it once the engine has given up.
    try {
        return static_cast<CDbBusyWait*>(context)->Wait(attempt) ? 1 : 0;
    } catch (...) {
        eventFailure = std::current_exception();
        return 0;
    }
}

bool CDbBusyWait::Wait(int attempt) {
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0) {
        since = now;
        eventFailure = nullptr;
    }
    const Policy& policy = Scope::Current();
    const std::chrono::milliseconds limit = std::min(policy.limit, connectionLimit);
    if (now - since >= limit || waiting || OuterWaitIsWriting())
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
    if (!handlerHasWaited) {
        handlerHasWaited = true;
        CSettledCheck::WhenSettled(QCoreApplication::instance(), [] { handlerHasWaited = false; });
    }
    {
        const CSettledCheck::Wait serving;
        const HeldEvents held;
        QEventLoop loop;
        QTimer::singleShot(pause, &loop, &QEventLoop::quit);
        loop.exec(policy.serveInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    return !(policy.giveUp && policy.giveUp());
}
