/*
 * Sets an edit's text only when it differs from the text given, because setText and setPlainText
 * reset the cursor and the undo history.
 */
#include "house/shown_edit_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void ShowEditText(QLineEdit& edit, const std::string& text) {
    const QString given = QString::fromStdString(text);
    if (edit.text() != given)
        edit.setText(given);
}

void ShowEditText(QPlainTextEdit& edit, const std::string& text) {
    const QString given = QString::fromStdString(text);
    if (edit.toPlainText() != given)
        edit.setPlainText(given);
}
