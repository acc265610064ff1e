/*
 * Brackets a calculation with the main frame's BeginBatch and EndBatch, skipping either call when
 * no frame exists.
 */
#include "app/calculation_guard.h"

#include "app/domvik_app.h"
#include "app/main_frame.h"

CCalculationGuard::CCalculationGuard(std::function<void()> cancel) {
    if (theApp.mainFrame)
        theApp.mainFrame->BeginBatch(std::move(cancel));
}

CCalculationGuard::~CCalculationGuard() {
    if (theApp.mainFrame)
        theApp.mainFrame->EndBatch();
}
