/*
 * Drives in-place editing of grid cells with simulated keys and focus changes, and checks what is
 * stored, where the edit goes on and how the editor widget grows. The first key typed on the cell
 * area reaches NotifyCharacter, which starts the edit; later keys go to the editor, which by then
 * has the focus. Ending an edit asks the grid's query hooks whether to accept the text and whether
 * to continue on a neighbouring cell. The tests therefore need the cell area focused before they
 * type.
 */
#include "grid/grid_fixture.h"
#include "grid/windows/ug_edit.h"
#include "grid/windows/ug_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A grid whose owner starts an edit on every character typed on a cell, as the list forms do,
// and that can refuse texts and characters.
class EditingGrid : public CUGCtrl {
public:
    void NotifyCharacter(unsigned* key, bool) override {
        StartEdit(GetCurrentColumn(), GetCurrentRow(), *key);
    }
    // A cancelled edit is accepted whatever its text; otherwise the refused text is answered with
    // 0, which keeps the editor open.
    int QueryAcceptEdit(int, long, QWidget*, const char* text, bool cancelled) override {
        return cancelled || std::string(text) != refusedText ? 1 : 0;
    }
    int QueryAcceptEditKey(int, long, QWidget*, unsigned* key) override {
        return *key == '#' ? 0 : 1;
    }
    // With false, an accepted Return just ends the edit instead of opening the editor on the next
    // cell.
    int QueryContinueEdit(int, long, int*, long*) override { return continueEdits ? 1 : 0; }
    void NotifyEditEnded(int col, long row) override {
        ended.push_back(std::to_string(col) + "," + std::to_string(row));
    }
    std::string refusedText = "no";
    bool continueEdits = true;
    std::vector<std::string> ended;
};

// Three columns and four rows, the text "old" in every cell of column 1.
class UGInPlaceEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid().SetColumnCount(3, false);
        grid().SetRowCount(4, false);
        for (long row = 0; row < 4; ++row) {
            grid().SetCellText(1, row, "old");
        }
        grid().LayoutComponents();
        grid().MoveToCell(1, 1);
        grid().GetCellArea()->setFocus();
    }
    // Types text on the current cell: the first key starts the edit and replaces the old text.
    void Type(const char* text) {
        for (const char* c = text; *c != 0; ++c) {
            // The focus widget is asked for again at each character, because the first key moves
            // the focus from the cell area to the editor.
            QTest::keyClick(QApplication::focusWidget(), *c);
        }
    }
    EditingGrid& grid() { return *form.grid; }
    CUGEdit* editor() { return grid().GetEditor(); }
    GridFormT<EditingGrid> form;
};

TEST_F(UGInPlaceEditTest, KeysEndTheEditStoringOrKeepingTheText) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* stored; // text of cell (1, 1) afterwards
        bool continues;
        int nextCol;
        long nextRow;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, "new", true, 1, 2},
        {Qt::Key_Tab, Qt::NoModifier, "new", true, 2, 1},
        {Qt::Key_Backtab, Qt::ShiftModifier, "new", true, 0, 1},
        {Qt::Key_Down, Qt::NoModifier, "new", true, 1, 2},
        {Qt::Key_Escape, Qt::NoModifier, "old", false, 1, 1},
    };
    for (const Case& c : cases) {
        // An earlier case has stored "new" here, which would hide an Escape that wrongly stores
        // its text.
        grid().SetCellText(1, 1, "old");
        grid().MoveToCell(1, 1);
        Type("new");
        ASSERT_TRUE(grid().IsEditing());
        EXPECT_EQ(editor()->toPlainText().toStdString(), "new");
        QTest::keyClick(editor(), c.key, c.modifiers);
        EXPECT_STREQ(grid().GetCellText(1, 1), c.stored) << c.key;
        EXPECT_EQ(grid().IsEditing(), c.continues) << c.key;
        if (c.continues) {
            EXPECT_EQ(grid().GetEditColumn(), c.nextCol) << c.key;
            EXPECT_EQ(grid().GetEditRow(), c.nextRow) << c.key;
            // The editor is open again on the next cell; Escape closes it without storing, so the
            // next case starts with no edit running.
            QTest::keyClick(editor(), Qt::Key_Escape);
        }
        EXPECT_FALSE(grid().IsEditing());
        EXPECT_TRUE(editor()->isHidden());
    }
}

TEST_F(UGInPlaceEditTest, EnterOnTheLastRowContinuesInRowZero) {
    grid().MoveToCell(1, 3);
    Type("x");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(grid().GetEditRow(), 0);
    EXPECT_EQ(grid().GetEditColumn(), 1);
}

TEST_F(UGInPlaceEditTest, LosingTheFocusOutsideTheGridDiscardsInsideStores) {
    // A child of the form but not of the grid. As a local it is destroyed before the form, so the
    // form does not delete it a second time.
    QLineEdit outside(form.form.get());
    outside.show();
    Type("gone");
    outside.setFocus();
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_STREQ(grid().GetCellText(1, 1), "old");
    // A discarded edit is reported as ended too, with the cell it was on.
    EXPECT_EQ(grid().ended, std::vector<std::string>{"1,1"});

    grid().GetCellArea()->setFocus();
    Type("kept");
    // Focus that moves to the grid's own cell area stores the text, unlike focus that leaves the
    // grid.
    grid().GetCellArea()->setFocus();
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_STREQ(grid().GetCellText(1, 1), "kept");
}

TEST_F(UGInPlaceEditTest, ARefusedTextKeepsTheEditorOnTheCell) {
    // With continuing switched off, an editor still open after Return can only mean that the text
    // was refused.
    grid().continueEdits = false;
    Type("no");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_STREQ(grid().GetCellText(1, 1), "old");
    // Puts the cursor behind "no", so that the keys add to the text; "#" is then refused by
    // QueryAcceptEditKey and "nope" remains.
    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClicks(editor(), "pe#");
    EXPECT_EQ(editor()->toPlainText().toStdString(), "nope");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(grid().IsEditing());
    EXPECT_STREQ(grid().GetCellText(1, 1), "nope");
}

TEST_F(UGInPlaceEditTest, TheEditorGrowsToTheRightThenDownAndUpDownStopEnding) {
    Type("a");
    const QRect start = editor()->geometry();
    QTest::keyClicks(editor(), QString(12, 'W'));
    const QRect wider = editor()->geometry();
    EXPECT_GT(wider.width(), start.width());
    EXPECT_EQ(wider.height(), start.height());
    QTest::keyClicks(editor(), QString(60, 'W'));
    const QRect taller = editor()->geometry();
    EXPECT_GT(taller.height(), start.height());
    // QRect::bottom() is top + height - 1, so an editor touching the lower edge of the cell area
    // has its bottom at height - 1.
    EXPECT_LE(taller.bottom(), grid().GetCellArea()->height() - 1);
    // On a single-line text Down stores and moves to the next row; once the editor has grown
    // downwards the key stays with it and the edit goes on in row 1.
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(grid().GetEditRow(), 1);
    QTest::keyClick(editor(), Qt::Key_Escape);
}

} // namespace
