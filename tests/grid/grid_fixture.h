#pragma once

#include "grid/control/ug_ctrl.h"
#include "platform/dialog_template.h"
#include "platform/template_controls.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A shown form built from a template with one placeholder control (ID 100) that a grid of type
// G takes over. The placeholder is resized to the pixel size asked for.
template <class G> class GridFormT {
public:
    static constexpr int PlaceholderId = 100;

    explicit GridFormT(int width = 302, int height = 202) : form(std::make_unique<QWidget>()) {
        controls = std::make_unique<CTemplateControls>(formTemplate, *form);
        placeholder = controls->Get(PlaceholderId);
        form->resize(width + 20, height + 20);
        placeholder->setGeometry(10, 10, width, height);
        grid = new G();
        attached = grid->AttachToDialogControl(*controls, PlaceholderId);
        form->show();
        form->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(form.get(), 1000);
    }

    CUGGridInfo& Info() const { return *grid->GetGridInfo(); }

    static constexpr DlgItem items[] = {
        {PlaceholderId, DlgClass::Custom, "", 7, 7, 150, 100, DlgStyle::Border},
        {IDC_STATIC, DlgClass::Static, "Houses", 7, 110, 50, 8},
    };
    static constexpr DlgTemplate formTemplate{1, "Grid form", 200, 130, items};

    std::unique_ptr<QWidget> form;
    std::unique_ptr<CTemplateControls> controls;
    QWidget* placeholder = nullptr;
    G* grid = nullptr;
    int attached = 0;
};

using GridForm = GridFormT<CUGCtrl>;

// Sends one mouse event straight to a window: a move with the buttons held, or a press, release
// or double-click of one button.
inline void SendMouse(QWidget* window, QEvent::Type type, QPoint point,
                      Qt::MouseButton button = Qt::NoButton, Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent event(type, QPointF(point), window->mapToGlobal(QPointF(point)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

// A left-button drag from one point to another: a hover at the start, press, move, release.
inline void DragMouse(QWidget* window, QPoint from, QPoint to) {
    SendMouse(window, QEvent::MouseMove, from);
    SendMouse(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(window, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
