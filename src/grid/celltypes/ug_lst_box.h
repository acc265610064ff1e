#pragma once

#include <QListWidget>

class CUGCtrl;

// The list a drop-list cell opens under itself, a child of the cell area. A click on an item or
// Enter commits the choice into the cell; Esc or the focus moving away closes it without one.
// It removes itself when it closes.
class CUGLstBox : public QListWidget {
public:
    CUGLstBox(CUGCtrl* owner, int typeId, int* dropColumn, long* dropRow, QWidget* parent);

    void CommitChoice();
    // Stops the list from reporting its closing: its drop-list type is going.
    void Detach() { closed = true; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Close();

    CUGCtrl* ctrl;
    int active = 0;
    int* dropColumnRef;
    long* dropRowRef;
    int choiceMade = 0;
    int typeId;
    bool closed = false;
};
