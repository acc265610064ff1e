#pragma once

// Runs the event loop until a window has painted and the application has been idle for a while,
// as a user sees a window open: the events queued on the way (layouts, update requests, a second
// paint) are served too. Returns when the last event other than a timer's was handled, or
// nothing when no paint came within the time limit. A paint counts once: each run waits for one
// after the previous run's end.
//     CIdleWatch watch;
//     const auto start = CIdleWatch::Clock::now();
//     OpenTheWindow();
//     const auto end = watch.RunUntilPaintedAndIdle();

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>
#include <optional>

class CIdleWatch : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    CIdleWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~CIdleWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    CIdleWatch(const CIdleWatch&) = delete;
    CIdleWatch& operator=(const CIdleWatch&) = delete;

    // Quiet: how long no event but timers' and the watch's own must come after the paint.
    std::optional<Clock::time_point>
    RunUntilPaintedAndIdle(std::chrono::milliseconds quiet = std::chrono::milliseconds(50),
                           std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        const Clock::time_point start = Clock::now();
        Clock::time_point lastWork = start;
        for (;;) {
            const unsigned long workBefore = work;
            // Delivered after everything posted before it.
            QCoreApplication::postEvent(this, new QEvent(kMarker), Qt::LowEventPriority);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const Clock::time_point now = Clock::now();
            if (work != workBefore)
                lastWork = now;
            if (painted && now - lastWork >= quiet) {
                painted = false;
                return lastWork;
            }
            if (now - start > limit)
                return std::nullopt;
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == kMarker || event->type() == QEvent::Timer)
            return false;
        ++work;
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }

private:
    static constexpr QEvent::Type kMarker = QEvent::User;
    unsigned long work = 0;
    bool painted = false;
};
