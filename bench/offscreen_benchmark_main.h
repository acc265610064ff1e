#pragma once

// The main of a benchmark program that needs widgets: an application object on the offscreen
// platform (unless a display platform is asked for), then the benchmarks.
//     int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }

#include "benchmark_run.h"

#include <QApplication>
#include <cstdlib>

inline int RunWidgetBenchmarks(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
