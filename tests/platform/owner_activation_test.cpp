#include "platform/owner_activation.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

// A dialog that closes hands the keyboard back to its owner, also where nothing else would.
TEST(OwnerActivation, AClosedDialogLeavesItsOwnerActive) {
    QMainWindow main;
    new COwnerActivation(main);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (QWidget* parent : {static_cast<QWidget*>(&main), static_cast<QWidget*>(nullptr)}) {
        QDialog dialog(parent);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // As with no window manager: the keyboard goes nowhere when the dialog goes.
        QApplication::setActiveWindow(nullptr);
        dialog.hide();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main)) << (parent ? "owned" : "unowned");
    }
}
