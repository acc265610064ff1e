/*
 * Runs the start-up picture as a single window tracked by a static pointer. ShowSplashScreen
 * creates it and installs a filter on the application, which hands events to
 * PreTranslateAppMessage; a key, a mouse button or the timer then leads to HideSplashScreen. The
 * pointer and the filter belong together: whoever clears one removes the other. Nothing appears
 * until EnableSplashScreen(true) has been called.
 */
#include "app/splash_wnd.h"

#include "platform/executable_path.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

namespace {

const char* const pictureName = "splash3.bmp";

// Passes every event of the program to the splash window while it is up.
class CSplashEventFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        return CSplashWnd::PreTranslateAppMessage(event);
    }
};

CSplashEventFilter splashFilter;

} // namespace

CSplashWnd* CSplashWnd::instance = nullptr;
bool CSplashWnd::enabled = false;

// After HideSplashScreen the pointer is already null and nothing is left to do here. The branch
// serves a window destroyed in another way, such as by its parent or after a failed Create.
CSplashWnd::~CSplashWnd() {
    if (instance == this) {
        instance = nullptr;
        qApp->removeEventFilter(&splashFilter);
    }
}

void CSplashWnd::EnableSplashScreen(bool enable) {
    enabled = enable;
}

void CSplashWnd::ShowSplashScreen(QWidget* parent) {
    if (!enabled || instance)
        return;
    auto* splash = new CSplashWnd;
    instance = splash;
    // Without a picture the splash is skipped silently; the destructor resets the pointer, so a
    // later call can try again.
    if (!splash->Create(parent)) {
        delete splash;
        return;
    }
    qApp->installEventFilter(&splashFilter);
    // Paints at once, without waiting for the event loop, which may not be running yet during
    // start-up.
    splash->repaint();
}

void CSplashWnd::HideSplashScreen() {
    if (!instance)
        return;
    CSplashWnd* splash = instance;
    // Cleared before the window is hidden, so that events raised by hiding or activating find no
    // splash and pass through.
    instance = nullptr;
    qApp->removeEventFilter(&splashFilter);
    QWidget* owner = splash->parentWidget();
    splash->hide();
    // Possibly called from the window's own timer: it goes once control returns to the loop.
    splash->deleteLater();
    if (owner && owner->isVisible()) {
        owner->activateWindow(); // the keyboard goes back to the main window
        owner->repaint();
    }
}

bool CSplashWnd::PreTranslateAppMessage(QEvent* event) {
    if (!instance)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed for the key press that follows, so that no shortcut fires for it.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplashScreen();
        return true;
    default:
        return false;
    }
}

std::filesystem::path CSplashWnd::PicturePath() {
    // With the error code given, exists() reports a failed look-up as false instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(pictureName, error))
        return pictureName;
    const auto folder = ExecutablePath().parent_path();
    if (folder.empty())
        return {};
    for (const auto& candidate :
         {folder / pictureName, folder.parent_path() / "share" / "domvik" / pictureName})
        if (std::filesystem::exists(candidate, error))
            return candidate;
    return {};
}

bool CSplashWnd::Create(QWidget* parent) {
    const auto picture = PicturePath();
    if (picture.empty() || !splashBitmap.load(QString::fromStdString(picture.string())))
        return false;
    setParent(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The window has exactly the size of the picture, so paintEvent covers all of it and no
    // background need be drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(splashBitmap.size());
    // Centred over a visible owner, else on the screen.
    QRect area = parent && parent->isVisible()
                     ? parent->frameGeometry()
                     : QGuiApplication::primaryScreen()->availableGeometry();
    // An area of 1000 x 800 at the origin has its centre at (499, 399), a picture of 400 x 300 at
    // (199, 149), so the window goes to (300, 250).
    move(area.center() - rect().center());
    show();
    // The timer would repeat, but its first tick hides the window and schedules its deletion.
    startTimer(1000);
    return true;
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, splashBitmap);
}

void CSplashWnd::timerEvent(QTimerEvent*) {
    HideSplashScreen();
}
