#pragma once

// Builds the widgets of a dialog template on a host widget and finds them by control ID.
//     CTemplateControls controls(myTemplate, *this);   // in the host's constructor
//     controls.Get<QLineEdit>(IDC_NAME)->setText("x");
// Widgets are children of the host (Qt owns them); positions and sizes are converted from dialog
// units with the template font's average character width cx and height cy: x px = x * cx / 4,
// y px = y * cy / 8. Radio buttons are made exclusive per group: a group starts at a radio button
// with DlgStyle::Group or after any other control. The Custom class gives an empty widget that a
// control of the program takes over at the same place.

#include "platform/dialog_template.h"

#include <QFont>
#include <QSize>
#include <QWidget>
#include <vector>

class CTemplateControls {
public:
    struct Control {
        const DlgItem* item;
        QWidget* widget;
    };

    CTemplateControls(const DlgTemplate& dialogTemplate, QWidget& host);
    CTemplateControls(const CTemplateControls&) = delete;
    CTemplateControls& operator=(const CTemplateControls&) = delete;

    const DlgTemplate& Template() const { return dialogTemplate; }
    // The client size of the template in pixels.
    QSize ClientSize() const;
    // Dialog units to pixels.
    int ToPixelsX(int dialogUnits) const;
    int ToPixelsY(int dialogUnits) const;

    // The control with this ID, or null when the template has none.
    QWidget* Get(int id) const;
    template <class T> T* Get(int id) const { return qobject_cast<T*>(Get(id)); }
    // The ID of a control of the template; IDC_STATIC for any other widget.
    int IdOf(const QWidget* widget) const;
    // Every control in template order.
    const std::vector<Control>& All() const { return controls; }

    // The dialog font of a template, with the platform's stand-in for the classic dialog fonts.
    static QFont TemplateFont(const DlgTemplate& dialogTemplate);

private:
    QWidget* Create(const DlgItem& item, QWidget& host) const;

    const DlgTemplate& dialogTemplate;
    int baseX = 0; // average character width of the template font
    int baseY = 0; // character height of the template font
    std::vector<Control> controls;
};
