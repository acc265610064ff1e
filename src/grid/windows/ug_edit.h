#pragma once

#include "grid/windows/ug_component.h"

#include <QPlainTextEdit>

// The grid's in-place editor: a frameless multi-line edit without scroll bars laid over the cell
// being edited. It decides how an edit ends: Enter, Tab and Shift+Tab store the text and go on
// in the next cell, Up and Down too while it still shows one line, Esc discards the text, and
// so does the focus moving to a window outside the grid (into the grid, it stores). It grows with
// its text, cell by cell, and hands the text to the control, which stores it or refuses it.
class CUGEdit : public QPlainTextEdit, public CUGComponent {
public:
    CUGEdit(CUGCtrl* owner, QWidget* parent);

    // Grows the editor so that its text, and room for a little more, stays visible.
    void AutoSize();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnFocusChanged(QWidget* old, QWidget* now);
    void EndBy(int colStep, long rowStep, bool cancel);

    int cancelEdit = 0;
    int continueEdit = 0;
    int continueCol = 0;
    long continueRow = 0;
    unsigned lastKey = 0;
    int autoSize = 1;
    int baseHeight = 0;
    int currentHeight = 0;
};
