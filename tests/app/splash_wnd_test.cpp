/*
 * Checks the splash window, of which CSplashWnd keeps at most one, reached through Instance(). It
 * appears only when enabled and when a picture is found, and goes away at its timer or at the
 * first key or mouse press. The fixture moves the process into a private folder, so a test decides
 * by MakePicture() whether that folder holds a picture.
 */
#include "app/splash_wnd.h"
#include "support/temp_workplace.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// Runs a test in a private current folder, with or without a splash picture in it.
struct SplashFixture : ::testing::Test {
    TempWorkplace work;
    // Read before the constructor's body changes the current folder.
    std::filesystem::path previousFolder = std::filesystem::current_path();
    QLineEdit owner;

    SplashFixture() {
        std::filesystem::current_path(work.Dir());
        owner.show();
        CSplashWnd::EnableSplashScreen(true);
    }
    // The window and the enabled flag are static and would reach into the next test. The old
    // folder is restored here because the workplace is destroyed only after this body has run.
    ~SplashFixture() override {
        CSplashWnd::HideSplashScreen();
        CSplashWnd::EnableSplashScreen(false);
        std::filesystem::current_path(previousFolder);
    }
    // The relative name puts the picture into the private folder; its size is what the window is
    // later compared with.
    static void MakePicture() {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save("splash3.bmp", "BMP"));
    }
};

using SplashWnd = SplashFixture;

} // namespace

TEST_F(SplashWnd, ShowsThePictureOnceWhenEnabled) {
    CSplashWnd::EnableSplashScreen(false);
    MakePicture();
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_FALSE(CSplashWnd::Instance());

    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(&owner);
    CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(120, 80));
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_EQ(CSplashWnd::Instance(), splash) << "never a second one";
}

TEST_F(SplashWnd, NoPictureNoWindow) {
    if (std::filesystem::exists(CSplashWnd::PicturePath()))
        GTEST_SKIP() << "a picture is installed beside the test program";
    CSplashWnd::ShowSplashScreen(&owner);
    EXPECT_FALSE(CSplashWnd::Instance());
}

TEST_F(SplashWnd, HidesAtItsTimer) {
    MakePicture();
    CSplashWnd::ShowSplashScreen(&owner);
    // Taken after the window is up, so the measured time can fall a little short of the full
    // second.
    const auto shown = std::chrono::steady_clock::now();
    ASSERT_TRUE(CSplashWnd::Instance());
    EXPECT_TRUE(QTest::qWaitFor([] { return !CSplashWnd::Instance(); }, 10000));
    // A busy machine only keeps it up longer; a timer may fire a little early.
    EXPECT_GE(std::chrono::steady_clock::now() - shown, std::chrono::milliseconds(900))
        << "up for a second";
}

TEST_F(SplashWnd, FirstKeyOrMousePressOnlyHidesIt) {
    MakePicture();
    CSplashWnd::ShowSplashScreen(&owner);
    ASSERT_TRUE(CSplashWnd::Instance());
    // Sent to the owner, not to the splash window, which has to catch it on its way.
    QTest::keyClick(&owner, Qt::Key_A);
    EXPECT_FALSE(CSplashWnd::Instance());
    EXPECT_EQ(owner.text(), "") << "the press that hides it goes no further";
    QTest::keyClick(&owner, Qt::Key_B);
    EXPECT_EQ(owner.text(), "b");

    CSplashWnd::ShowSplashScreen(&owner);
    ASSERT_TRUE(CSplashWnd::Instance());
    // The cursor stands behind the "b". A click at the left edge would move it to 0 if it reached
    // the field.
    owner.setCursorPosition(1);
    QTest::mouseClick(&owner, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_FALSE(CSplashWnd::Instance());
    EXPECT_EQ(owner.cursorPosition(), 1) << "the click did not move the cursor";
}
