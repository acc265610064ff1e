#pragma once

// Scripted answers to the record services' questions, for a view fixture: the ID dialog of a new
// record and the yes/no question, each recording what it showed.

#include "platform/template_dialog.h"
#include "resources/get_new_record_id_template.h"
#include "views/get_new_record_id.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <string>
#include <vector>

template <class Fixture> struct RecordIdAnswersT : Fixture {
    // Answers one ID dialog: the ID text, the two boxes, then OK (or Cancel).
    void AnswerId(const std::string& id, std::optional<bool> autoIncrement = std::nullopt,
                  std::optional<bool> overwrite = std::nullopt, int button = IDOK) {
        this->answers.Dialog([=, this](QDialog& dialog) {
            auto& dlg = dynamic_cast<CGetNewRecordID&>(dialog);
            proposals.push_back(dlg.Control<QLineEdit>(IDC_NEW_RECORD_ID)->text().toStdString());
            dlg.Control<QLineEdit>(IDC_NEW_RECORD_ID)->setText(QString::fromStdString(id));
            if (autoIncrement)
                dlg.Control<QAbstractButton>(IDC_NEW_RECORD_AUTOINCREMENT)
                    ->setChecked(*autoIncrement);
            if (overwrite)
                dlg.Control<QAbstractButton>(IDC_NEW_RECORD_OVERWRITE)->setChecked(*overwrite);
            dlg.Control<QAbstractButton>(button)->click();
        });
    }
    // Answers one yes/no question (Yes IDOK, No 3, Cancel IDCANCEL, Yes to All 4).
    void AnswerQuestion(int button) {
        this->answers.Dialog([=, this](QDialog& dialog) {
            auto& dlg = dynamic_cast<CTemplateDialog&>(dialog);
            questions.push_back(dlg.Control<QLabel>(1253)->text().toStdString());
            dlg.Control<QAbstractButton>(button)->click();
        });
    }
    std::vector<std::string> proposals;
    std::vector<std::string> questions;
};
