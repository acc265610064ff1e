#include "app/view_stack.h"

#include <QStackedWidget>

namespace {

// A stack whose least size is that of the shown view alone.
class ShownViewStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

    QSize minimumSizeHint() const override {
        const QWidget* view = currentWidget();
        return view ? view->minimumSize().expandedTo(view->minimumSizeHint()) : QSize();
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};

} // namespace

CViewStack::CViewStack(QWidget* parent) : QScrollArea(parent), stack(new ShownViewStack) {
    setFrameShape(QFrame::NoFrame);
    // The pane is no stop of its own in the views' tab order.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(stack);
    connect(stack, &QStackedWidget::currentChanged, stack, [this] { stack->updateGeometry(); });
}

void CViewStack::AddView(QWidget* view) {
    stack->addWidget(view);
}

void CViewStack::RemoveView(QWidget* view) {
    stack->removeWidget(view);
}

void CViewStack::SetCurrentView(QWidget* view) {
    stack->setCurrentWidget(view);
}

QWidget* CViewStack::CurrentView() const {
    return stack->currentWidget();
}
