#pragma once

// The house form as the program starts it, on a copy of the sample database, showing house 1.

#include "database/rs_house.h"
#include "house/input_view.h"
#include "house/input_view_probe.h"
#include "platform/db_statement.h"
#include "views/view_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>

struct HouseFormFixture : ViewFixture {
    CInputView& form = *dynamic_cast<CInputView*>(Active());
    // The form's inner state and steps.
    CInputViewProbe inside{form};

    // In the IP display, which the sample houses' texts are given in.
    HouseFormFixture() {
        unitSystem = 0;
        form.OnInitialUpdate();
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
    std::string Edit(int id) const { return TextOf(form, id); }
    bool ReadOnly(int id) const { return form.Control<QLineEdit>(id)->isReadOnly(); }
    // A command as the menus send it; false when no one handles it or it is disabled.
    bool Route(int command) { return frame->Router().Route(command); }
    void SetText(int id, const std::string& text) {
        form.Control<QLineEdit>(id)->setText(QString::fromStdString(text));
    }
    std::string Selected(int listId) const {
        return form.Control<QComboBox>(listId)->currentText().toStdString();
    }
    // A value of the stored rows, as SQLite quotes it: 'text', NULL or a number.
    std::string Stored(const std::string& sql) {
        CDbStatement query = form.viewDb.Prepare("SELECT quote((" + sql + "))");
        CDbStatement::ResetOnExit reset(query);
        return query.Step() ? query.Column(0).AsText() : "no row";
    }
    // The box that names, once a house is shown, its stored numbers that cannot be used (lines
    // separated by '\n').
    static std::string RefusedStoredNote(int house, const std::string& lines) {
        return "Some numbers of house " + std::to_string(house) +
               " cannot be used as they are stored:\n\n" + lines +
               "\n\nEach stays as stored until you change it; a calculation refuses it.";
    }
    // Runs SQL on the form's database before the form is shown again.
    void Execute(const std::string& sql) { form.viewDb.Execute(sql); }
    // Wide rows and an index on the descriptions: the database then lists the solar gain
    // controls by name, not in the order of their IDs.
    void ListSolarGainControlsByName() {
        Execute("ALTER TABLE LOOKUP_SolarGainControl ADD COLUMN Notes TEXT");
        Execute("UPDATE LOOKUP_SolarGainControl SET Notes = hex(zeroblob(2000))");
        Execute("CREATE INDEX SolarGainByName ON LOOKUP_SolarGainControl (Description)");
    }
    // The form started afresh on its database, as after a switch.
    void Restart() { form.OnInitialUpdate(); }
    // The form reads house 1 again after Execute changed it: it says so, naming the fields.
    void ShowChangedAgain(const std::string& fields) {
        answers.Message(IDOK);
        form.RefreshView();
        ASSERT_EQ(answers.messages.size(), 1u);
        EXPECT_EQ(answers.messages[0].text, "House 1 was changed by another program (" + fields +
                                                "); it is shown as stored now.");
        answers.messages.clear();
    }
};
