#include "platform/template_form.h"

#include "platform/data_exchange.h"

CTemplateForm::CTemplateForm(const DlgTemplate& formTemplate, QWidget* parent)
    : QWidget(parent), controls(formTemplate, *this) {
    setMinimumSize(controls.ClientSize());
}

bool CTemplateForm::UpdateData(bool saveAndValidate) {
    return CDataExchange::Run(controls, saveAndValidate,
                              [this](CDataExchange& dx) { DoDataExchange(dx); });
}

void CTemplateForm::DoDataExchange(CDataExchange&) {
}
