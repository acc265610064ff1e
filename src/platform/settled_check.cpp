#include "platform/settled_check.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <deque>
#include <utility>

namespace {

// How often the actions that wait look whether the thread has settled.
constexpr int lookInterval = 50;

thread_local int waits = 0;

// The actions that wait for the thread to settle, in the order they were asked for. It lives
// with the application, so that its timer goes before the application does.
class SettledActions : public QObject {
public:
    explicit SettledActions(QObject* application) : QObject(application) {
        connect(&timer, &QTimer::timeout, this, [this] { RunDue(); });
        timer.setInterval(lookInterval);
    }

    void Add(QObject* context, std::function<void()> action) {
        actions.push_back({context, std::move(action)});
        // Not started anew while it runs an action, which would let it fire inside that one.
        if (!timer.isActive())
            timer.start();
    }

private:
    struct Action {
        QPointer<QObject> context;
        std::function<void()> run;
    };

    // The timer does not fire again while its slot runs: an action that serves events (a
    // question) runs the ones after it no sooner than its own end.
    void RunDue() {
        while (!actions.empty() && CSettledCheck::IsSettled()) {
            Action next = std::move(actions.front());
            actions.pop_front();
            if (next.context)
                next.run();
        }
        if (actions.empty())
            timer.stop();
    }

    std::deque<Action> actions;
    QTimer timer;
};

} // namespace

CSettledCheck::Wait::Wait() {
    ++waits;
}

CSettledCheck::Wait::~Wait() {
    --waits;
}

bool CSettledCheck::IsSettled() {
    return waits == 0 && !QGuiApplication::modalWindow() &&
           QThread::currentThread()->loopLevel() <= 1;
}

void CSettledCheck::WhenSettled(QObject* context, std::function<void()> action) {
    static QPointer<SettledActions> pending;
    if (!pending)
        pending = new SettledActions(QCoreApplication::instance());
    pending->Add(context, std::move(action));
}
