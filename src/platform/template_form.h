#pragma once

// The base of every form (a view filled with controls) built from a dialog template. Like
// CTemplateDialog without the modal run: the form lists its fields in DoDataExchange and calls
// UpdateData(false) to show them, UpdateData(true) to take them back.
//     class CMyView : public CTemplateForm {
//     public:
//         CMyView() : CTemplateForm(myFormTemplate) {}
//     protected:
//         void DoDataExchange(CDataExchange& dx) override { dx.Text(IDC_NAME, name); }
//     };

#include "platform/dialog_template.h"
#include "platform/template_controls.h"

#include <QWidget>

class CDataExchange;

class CTemplateForm : public QWidget {
public:
    explicit CTemplateForm(const DlgTemplate& formTemplate, QWidget* parent = nullptr);

    bool UpdateData(bool saveAndValidate = true);

    QWidget* Control(int id) const { return controls.Get(id); }
    template <class T> T* Control(int id) const { return controls.Get<T>(id); }
    const CTemplateControls& Controls() const { return controls; }

protected:
    virtual void DoDataExchange(CDataExchange& dx);

private:
    CTemplateControls controls;
};
