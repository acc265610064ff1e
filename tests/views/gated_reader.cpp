#include "gated_reader.h"

#include <QApplication>
#include <QWidget>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

std::filesystem::path MadePipe(const std::filesystem::path& path) {
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    return path;
}

} // namespace

GatedReader::GatedReader(const TempWorkplace& work)
    : saved(CAccessDatabase::ReaderSetup()), startedPipe(MadePipe(work / "reader-started")),
      goPipe(MadePipe(work / "reader-go")),
      // Open before the reader starts, so that its write does not wait for a reader of the pipe.
      startedEnd(::open(startedPipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)),
      startNotice(startedEnd.Get(), QSocketNotifier::Read) {
    EXPECT_TRUE(startedEnd.IsOpen());
    const auto quoted = [](const std::filesystem::path& path) { return "'" + path.string() + "'"; };
    std::string text = "#!/bin/sh\n";
    text += "echo started > " + quoted(startedPipe) + "\n";
    text += "read go < " + quoted(goPipe) + "\n";
    text += "exec " + quoted(saved.program) + " \"$@\"\n";
    const std::filesystem::path script = work.WriteFile("gated-reader", text);
    std::filesystem::permissions(script, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    CAccessDatabase::ReaderSetup().program = script;
    QObject::connect(&startNotice, &QSocketNotifier::activated, [this] { OnStarted(); });
}

GatedReader::~GatedReader() {
    CAccessDatabase::ReaderSetup() = saved;
    std::filesystem::remove(startedPipe);
    std::filesystem::remove(goPipe);
}

void GatedReader::OnStarted() {
    char said[64];
    if (::read(startedEnd.Get(), said, sizeof said) <= 0)
        return;
    // The pipe stays readable at its end once the reader closed it: one start is taken.
    startNotice.setEnabled(false);
    started = true;
    modalAtStart = QApplication::activeModalWidget();
    if (!modalAtStart) {
        Release();
        return;
    }
    modalAtStart->installEventFilter(this);
    modalAtStart->update();
}

bool GatedReader::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == modalAtStart && !paintedWhileReading) {
        paintedWhileReading = true;
        watched->removeEventFilter(this);
        Release();
    }
    return QObject::eventFilter(watched, event);
}

void GatedReader::Release() {
    // The reader waits on its end of the pipe: this open waits for it no longer than that.
    std::ofstream(goPipe) << "go\n";
}
