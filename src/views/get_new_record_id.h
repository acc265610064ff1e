#pragma once

// The question for the ID of a new record (1 to 999999999), with the choices to number several
// records on automatically and to overwrite records that hold an ID.

#include "platform/template_dialog.h"

#include <string>

class CGetNewRecordID : public CTemplateDialog {
public:
    explicit CGetNewRecordID(QWidget* parent = nullptr);

    // The largest ID the dialog accepts; the smallest is 1.
    static constexpr long lastId = 999999999;

    long newId = 0;
    std::string labelText;
    int overwrite = 0;
    int autoIncrement = 0;

protected:
    // The ID edit has the focus with the proposal selected, so that a typed ID replaces it.
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
