#include "view_fixture.h"

#include "app/menu_mnemonics.h"
#include "house/input_view.h"
#include "resources/input_view_template.h"
#include "results/export_dlg.h"
#include "results/input_list_view.h"
#include "results/input_results_view.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The frame on screen and active, so that its keys reach it as the user's do.
struct MenuMnemonics : ViewFixture {
    MenuMnemonics() {
        frame->show();
        QApplication::setActiveWindow(frame.get());
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // Alt and the key, pressed once where the keyboard focus is.
    void PressAlt(Qt::Key key) {
        QWidget* focus = Focus();
        QTest::keyClick(focus ? focus : frame.get(), key, Qt::AltModifier);
    }
    // The menu bar's title of that menu, as it is shown now.
    QString Title(const QString& menu) const {
        for (const QAction* action : frame->menuBar()->actions())
            if (CMenuMnemonics::WithoutMnemonic(action->text()) == menu)
                return action->text();
        return {};
    }
    QAction* OpenedMenu() const { return frame->menuBar()->activeAction(); }
    template <class View> bool Shows() const {
        return QTest::qWaitFor([this] { return dynamic_cast<View*>(Active()) != nullptr; }, 10000);
    }
};

// Each key acts on the form's control at the first press, and no menu opens.
TEST_F(MenuMnemonics, AFormsOwnControlTakesItsKeyAtOnce) {
    ASSERT_TRUE(dynamic_cast<CInputView*>(Active()));
    EXPECT_EQ(Title("Libraries"), "Libraries");
    PressAlt(Qt::Key_L); // "&List View"
    EXPECT_TRUE(Shows<CInputListView>());
    EXPECT_EQ(OpenedMenu(), nullptr);

    PressAlt(Qt::Key_D); // "&Detailed View", the first of the form's two "&D" buttons
    EXPECT_TRUE(Shows<CInputView>());
    EXPECT_EQ(OpenedMenu(), nullptr);

    frame->ShowResultLibrary("", 7);
    ASSERT_TRUE(Shows<CInputResultsView>());
    EXPECT_EQ(Title("Edit"), "Edit");
    bool exportAsked = false;
    answers.Dialog([&exportAsked](QDialog& dialog) {
        exportAsked = dynamic_cast<CExportDlg*>(&dialog) != nullptr;
        dialog.reject();
    });
    PressAlt(Qt::Key_E); // "&Export"
    EXPECT_TRUE(QTest::qWaitFor([&exportAsked] { return exportAsked; }, 10000));
    EXPECT_EQ(OpenedMenu(), nullptr);
}

// A menu keeps its key where no control of the view has it, and every menu is reached with F10
// or Alt alone.
TEST_F(MenuMnemonics, TheMenusStayWithinReach) {
    frame->ShowHouseLibrary("", 0);
    ASSERT_TRUE(Shows<CInputListView>());
    EXPECT_EQ(Title("Libraries"), "&Libraries");
    PressAlt(Qt::Key_L);
    ASSERT_NE(OpenedMenu(), nullptr);
    EXPECT_EQ(OpenedMenu()->text(), "&Libraries");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(Focus(), Qt::Key_Escape); // and out of the menu bar

    frame->ShowHouseForm("", 0, 0, "");
    ASSERT_TRUE(Shows<CInputView>());
    EXPECT_EQ(Title("Libraries"), "Libraries");
    QTest::keyClick(Focus(), Qt::Key_F10);
    ASSERT_NE(OpenedMenu(), nullptr);
    EXPECT_EQ(OpenedMenu()->text(), "&File");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(OpenedMenu(), nullptr);

    // Alt pressed and released alone: the menu bar takes the keyboard on its first menu.
    QTest::keyPress(Focus(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Focus(), Qt::Key_Alt);
    ASSERT_NE(OpenedMenu(), nullptr);
    EXPECT_EQ(OpenedMenu()->text(), "&File");
    EXPECT_EQ(Focus(), frame->menuBar());
}

// A value the form refuses when its field is left does not hold the keyboard: Alt and a menu's
// key open that menu, and the focus comes back to the field when it closes.
TEST_F(MenuMnemonics, AMenuOpensOverARefusedValue) {
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    auto* floorArea = form->Control<QLineEdit>(IDC_FLOOR_AREA);
    floorArea->setFocus();
    floorArea->selectAll();
    QTest::keyClicks(floorArea, "0");
    PressAlt(Qt::Key_F);
    ASSERT_NE(OpenedMenu(), nullptr);
    EXPECT_EQ(OpenedMenu()->text(), "&File");
    EXPECT_TRUE(answers.messages.empty());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(Focus(), floorArea);
    EXPECT_EQ(floorArea->text(), "0");
}

// An Alt chord that no mnemonic takes types nothing, in a one-line or a many-line edit.
TEST_F(MenuMnemonics, AnAltChordTypesNoText) {
    auto* form = dynamic_cast<CInputView*>(Active());
    ASSERT_TRUE(form);
    auto* name = form->Control<QLineEdit>(IDC_HOUSE_NAME);
    auto* description = form->Control<QPlainTextEdit>(IDC_DESCRIPTION);
    const QString nameText = name->text();
    const QString descriptionText = description->toPlainText();
    for (QWidget* edit : std::initializer_list<QWidget*>{name, description}) {
        edit->setFocus();
        for (const Qt::Key key : {Qt::Key_Q, Qt::Key_X, Qt::Key_1})
            PressAlt(key);
    }
    EXPECT_EQ(name->text().toStdString(), nameText.toStdString());
    EXPECT_EQ(description->toPlainText().toStdString(), descriptionText.toStdString());
    EXPECT_FALSE(form->recordModified);
    EXPECT_EQ(OpenedMenu(), nullptr);
    // Typing without Alt still types.
    QTest::keyClick(name, Qt::Key_Q);
    EXPECT_EQ(name->text().toStdString(), nameText.toStdString() + "q");
}

TEST(MenuMnemonicsText, TheMarkGoesAndItsLetterStays) {
    EXPECT_EQ(CMenuMnemonics::WithoutMnemonic("&Libraries"), "Libraries");
    EXPECT_EQ(CMenuMnemonics::WithoutMnemonic("Save &As..."), "Save As...");
    EXPECT_EQ(CMenuMnemonics::WithoutMnemonic("Fish && &Chips"), "Fish && Chips");
    EXPECT_EQ(CMenuMnemonics::WithoutMnemonic("Plain"), "Plain");
    EXPECT_EQ(CMenuMnemonics::WithoutMnemonic("Ends &"), "Ends &");
}

} // namespace
