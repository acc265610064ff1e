/*
 * Keeps the Preferences controls and the dialog's fields in step. The check box and Browse
 * handlers follow one pattern: UpdateData(true) reads the controls into the fields, the handler
 * changes a path, and UpdateData(false) shows the fields again. The stored settings are only read
 * here, so the handlers change nothing outside the dialog.
 */
#include "app/input_pref.h"

#include "app/app_settings.h"
#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "resources/input_pref_template.h"

#include <QLineEdit>

CInputPref::CInputPref(QWidget* parent) : CTemplateDialog(inputPrefTemplate, parent) {
    ConnectClicked(IDC_PREF_USE_CUSTOM_TEMPLATE, [this] { UpdateTemplateControls(); });
    ConnectClicked(IDC_PREF_USE_WINDOW_DATA, [this] { UpdateWindowDataControls(); });
    ConnectClicked(IDC_PREF_BROWSE_TEMPLATE, [this] { OnBrowseTemplate(); });
    ConnectClicked(IDC_PREF_BROWSE_WINDOW_DATA, [this] { OnBrowseWindowData(); });
}

void CInputPref::DoDataExchange(CDataExchange& dx) {
    dx.Radio(IDC_PREF_IP, unitSystem);
    dx.Check(IDC_PREF_USE_WINDOW_DATA, useGTCModel);
    dx.Text(IDC_PREF_WINDOW_DATA_PATH, windowDataPath);
    dx.Check(IDC_PREF_SOURCE_ENERGY, showSourceEnergy);
    dx.Text(IDC_PREF_SITE_TO_SOURCE, siteToSource);
    dx.Check(IDC_PREF_USE_CUSTOM_TEMPLATE, useCustomTemplate);
    dx.Text(IDC_PREF_TEMPLATE_PATH, customTemplatePath);
    dx.Check(IDC_PREF_MULTICALC_PROMPT, multicalcPrompt);
    dx.Check(IDC_PREF_SHOW_ENTIRE_BDL, showEntireBDLFile);
    dx.Radio(IDC_PREF_AREA_ACTUAL, windowAreaAsPercent);
}

bool CInputPref::OnInitDialog() {
    // Filled before the base call: the update methods below begin by reading the controls back, so
    // these values must be on display by then.
    windowDataPath = theSettings.windowDataPath;
    useCustomTemplate = theSettings.useCustomTemplate;
    CTemplateDialog::OnInitDialog();
    UpdateTemplateControls();
    UpdateWindowDataControls();
    return true;
}

void CInputPref::UpdateTemplateControls() {
    UpdateData(true);
    const bool custom = useCustomTemplate != 0;
    // Each click on the check box takes the path from the settings again, so a path typed or
    // browsed since the dialog opened is replaced.
    customTemplatePath = custom ? theSettings.customTemplatePath : theSettings.standardTemplatePath;
    Control(IDC_PREF_BROWSE_TEMPLATE)->setEnabled(custom);
    // Read-only rather than disabled, so the standard path can still be selected and copied.
    Control<QLineEdit>(IDC_PREF_TEMPLATE_PATH)->setReadOnly(!custom);
    UpdateData(false);
}

void CInputPref::UpdateWindowDataControls() {
    UpdateData(true);
    const bool used = useGTCModel != 0;
    windowDataPath = used ? theSettings.windowDataPath : std::string();
    Control(IDC_PREF_BROWSE_WINDOW_DATA)->setEnabled(used);
    Control<QLineEdit>(IDC_PREF_WINDOW_DATA_PATH)->setReadOnly(!used);
    UpdateData(false);
}

void CInputPref::OnBrowseWindowData() {
    FileRequest request;
    request.defaultExtension = "dat";
    request.filters = {{"VESTRA DOE-2 files (*.dat)", "*.dat"}, {"All Files (*.*)", "*.*"}};
    const auto file = CPrompt::OpenFile(request);
    // The controls are read before the path is assigned; the other way round, the old text of the
    // path box would overwrite the chosen file.
    if (!file || !UpdateData(true)) // keeps what was changed in the other controls
        return;
    windowDataPath = file->string();
    UpdateData(false);
}

void CInputPref::OnBrowseTemplate() {
    FileRequest request;
    request.filters = CPrompt::ParseFilter("DOE2-2 template files (*.*)|*.*|All Files (*.*)|*.*||");
    const auto file = CPrompt::OpenFile(request);
    if (!file || !UpdateData(true))
        return;
    customTemplatePath = file->string();
    UpdateData(false);
}
