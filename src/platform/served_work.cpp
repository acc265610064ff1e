/*
 * Runs a function on a second thread while an event loop serves the calling thread, then rethrows
 * here what it threw.
 */
#include "platform/served_work.h"

#include "platform/settled_check.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <exception>
#include <memory>

void RunServed(const std::function<void()>& work) {
    if (!QCoreApplication::instance()) {
        work();
        return;
    }
    std::exception_ptr failure;
    const std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    const CSettledCheck::Wait serving;
    QEventLoop loop;
    // Queued to this thread: an end before the loop runs is still seen by it.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Only after the thread has ended is failure read, so the two threads never use it at once.
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}
