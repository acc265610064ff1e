#pragma once

// Answers the information boxes of the code under test with OK and keeps their texts.
//     std::vector<std::string> infos;
//     answers.Dialog(CloseInfo(infos));

#include "platform/template_dialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

inline std::function<void(QDialog&)> CloseInfo(std::vector<std::string>& texts) {
    return [&texts](QDialog& dialog) {
        std::string text;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            text += label->text().toStdString();
        texts.push_back(text);
        auto* templateDialog = dynamic_cast<CTemplateDialog*>(&dialog);
        ASSERT_TRUE(templateDialog) << "not a template dialog";
        templateDialog->Control<QAbstractButton>(IDOK)->click();
    };
}
