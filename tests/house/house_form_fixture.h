#pragma once

// The house form as the program starts it, on a copy of the sample database, standing on
// house 1 of its house recordset.

#include "database/rs_house.h"
#include "house/input_view.h"
#include "views/view_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <string>

struct HouseFormFixture : ViewFixture {
    CInputView& form = *dynamic_cast<CInputView*>(Active());

    HouseFormFixture() {
        form.OpenViewRecordset(std::make_unique<CrsHouse>(), "[DOMVIK_House]");
        form.houseRecordset = static_cast<CrsHouse*>(form.viewRecordset.get());
    }

    // The text a control shows: an edit's or a label's.
    static std::string TextOf(const CTemplateForm& page, int id) {
        QWidget* control = page.Control(id);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text().toStdString();
        ADD_FAILURE() << "control " << id << " shows no text";
        return {};
    }
    void SetText(int id, const std::string& text) {
        form.Control<QLineEdit>(id)->setText(QString::fromStdString(text));
    }
};
