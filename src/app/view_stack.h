#pragma once

// The frame's pane of views: one view shown at a time, the others kept hidden in their slots.
// A form is never smaller than its template; when the frame is, the pane scrolls instead, so
// the frame can be made as small as the user likes. Only the shown view's size counts: a large
// hidden form does not make a small list scroll.

#include <QScrollArea>

class QStackedWidget;

class CViewStack : public QScrollArea {
public:
    explicit CViewStack(QWidget* parent = nullptr);

    void AddView(QWidget* view);
    void RemoveView(QWidget* view);
    void SetCurrentView(QWidget* view);
    QWidget* CurrentView() const;

private:
    QStackedWidget* stack;
};
