#include "platform/focus_wheel_filter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A shown form with a list, a spin box and an edit, made while the filter is installed as the
// program installs it.
struct FocusWheel : ::testing::Test {
    FocusWheel() {
        qApp->installEventFilter(&filter);
        combo->addItems({"Basement", "Crawlspace", "Slab-On-Grade"});
        spin->setRange(0, 10);
        spin->setValue(5);
        form.show();
        form.activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&form, 1000);
    }
    ~FocusWheel() override { qApp->removeEventFilter(&filter); }

    // Turns the wheel one notch down over the widget; whether the widget took the turn.
    static bool Wheel(QWidget* widget) {
        const QPointF centre = QRectF(widget->rect()).center();
        QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
        return event.isAccepted();
    }

    CFocusWheelFilter filter;
    QWidget form;
    QComboBox* combo = new QComboBox(&form);
    QSpinBox* spin = new QSpinBox(&form);
    QLineEdit* edit = new QLineEdit(&form);
};

TEST_F(FocusWheel, TheWheelChangesOnlyTheInputThatHasTheFocus) {
    edit->setFocus();
    EXPECT_FALSE(Wheel(combo)); // handed on to the form
    EXPECT_FALSE(Wheel(spin));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(spin->value(), 5);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    combo->setFocus();
    EXPECT_TRUE(Wheel(combo));
    EXPECT_EQ(combo->currentIndex(), 1);
    spin->setFocus();
    Wheel(spin);
    EXPECT_NE(spin->value(), 5);
}

TEST_F(FocusWheel, TheWheelNeverGivesAnInputTheFocusAndStillMovesScrollBars) {
    // A list would otherwise take the focus from the wheel, then change.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(spin->focusPolicy(), Qt::StrongFocus);
    QScrollBar bar(Qt::Vertical);
    EXPECT_FALSE(CFocusWheelFilter::ChangesValue(bar));
    EXPECT_TRUE(CFocusWheelFilter::ChangesValue(*combo));
}

} // namespace
