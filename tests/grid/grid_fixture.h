#pragma once

#include "grid/control/ug_ctrl.h"
#include "platform/dialog_template.h"
#include "platform/template_controls.h"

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
