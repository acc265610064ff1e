#pragma once

// Stands in for the window file reader: once started, it waits until the test lets it go on, so
// that what the program shows at the reader's start is seen from inside the wait. The modal window
// of that moment is noted, asked to paint again, and the reader goes on once it has been painted;
// without a modal window it goes on at once. One reading per object; the reader set up before is
// put back when it goes.
//     GatedReader reader(work);
//     ... a dialog reads a file ...
//     EXPECT_EQ(reader.modalAtStart, &dialog);
//     EXPECT_TRUE(reader.paintedWhileReading);

#include "platform/access_database.h"
#include "platform/file_descriptor.h"
#include "support/temp_workplace.h"

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <filesystem>

class QWidget;

class GatedReader : public QObject {
public:
    explicit GatedReader(const TempWorkplace& work);
    ~GatedReader() override;

    bool started = false;
    // The application's modal window when the reader started; null without one.
    QPointer<QWidget> modalAtStart;
    bool paintedWhileReading = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnStarted();
    // Lets the waiting reader go on to the real one.
    void Release();

    AccessReaderSetup saved;
    std::filesystem::path startedPipe;
    std::filesystem::path goPipe;
    CFileDescriptor startedEnd;
    QSocketNotifier startNotice;
};
