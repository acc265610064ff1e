#pragma once

// The splash window: the picture "splash3.bmp" centred on the screen while the program starts.
// It hides when its one-second timer fires, or at once at the first key or mouse-button press,
// which it swallows.
//     CSplashWnd::EnableSplashScreen(showSplash);   // at start-up
//     CSplashWnd::ShowSplashScreen(mainFrame);      // when the main frame is created

#include <QPixmap>
#include <QWidget>
#include <filesystem>

class QEvent;

class CSplashWnd : public QWidget {
public:
    ~CSplashWnd() override;

    static void EnableSplashScreen(bool enable);
    // Shows the one splash window over the parent, when enabled and none is shown yet.
    static void ShowSplashScreen(QWidget* parent);
    static void HideSplashScreen();
    // Hides the splash window at a key or mouse-button press and then returns true: the press
    // goes no further. Every event of the program passes here while the window is up.
    static bool PreTranslateAppMessage(QEvent* event);
    // The splash window shown now, or null.
    static CSplashWnd* Instance() { return instance; }

    // The picture: "splash3.bmp" in the current folder, else beside the executable or in its
    // installation's share/domvik folder; empty when there is none.
    static std::filesystem::path PicturePath();

    // Loads the picture and opens the window at its size; false when there is no picture.
    bool Create(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CSplashWnd() = default;

    QPixmap splashBitmap;

    static CSplashWnd* instance;
    static bool enabled;
};
