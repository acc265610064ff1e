#pragma once

#include "platform/settled_check.h"

#include <functional>

// Tells the main frame, for as long as it lives, that a calculation runs while the event loop is
// served: a request to close the frame then calls cancel, and the frame closes once the
// calculation has ended. The thread has not settled meanwhile (settled_check.h), modal status
// window or not.
class CCalculationGuard {
public:
    explicit CCalculationGuard(std::function<void()> cancel);
    ~CCalculationGuard();
    CCalculationGuard(const CCalculationGuard&) = delete;
    CCalculationGuard& operator=(const CCalculationGuard&) = delete;

private:
    const CSettledCheck::Wait calculating;
};
