#include "platform/stored_line_text.h"

#include <QLineEdit>
#include <QVariant>

namespace {

// The properties the edit keeps: the text it was given, and the text it made of it (none while
// it takes the text).
constexpr const char* givenProperty = "storedText";
constexpr const char* shownProperty = "storedTextShown";

} // namespace

bool ShowStoredText(QLineEdit& edit, const std::string& text) {
    const QString given = QString::fromStdString(text);
    // An edit that shows the text already (a record read again once the file is free, holding
    // what the user typed) is left as the user has it: the caret and a selection made for the
    // next edit stay where they are.
    const QVariant shown = edit.property(shownProperty);
    const bool showsGiven =
        edit.text() == given || (edit.property(givenProperty) == QVariant(given) &&
                                 shown.isValid() && shown.toString() == edit.text());
    edit.setProperty(givenProperty, given);
    if (showsGiven) {
        edit.setProperty(shownProperty, edit.text());
        return false;
    }
    edit.setProperty(shownProperty, QVariant());
    edit.setText(given);
    edit.setProperty(shownProperty, edit.text());
    return true;
}

std::string StoredOrTypedText(const QLineEdit& edit) {
    const QVariant given = edit.property(givenProperty);
    const QVariant shown = edit.property(shownProperty);
    if (given.isValid() && (!shown.isValid() || shown.toString() == edit.text()))
        return given.toString().toStdString();
    return edit.text().toStdString();
}
