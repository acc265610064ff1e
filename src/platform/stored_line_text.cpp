#include "platform/stored_line_text.h"

#include <QLineEdit>
#include <QVariant>

namespace {

// The properties the edit keeps: the text it was given, and the text it made of it (none while
// it takes the text).
constexpr const char* givenProperty = "storedText";
constexpr const char* shownProperty = "storedTextShown";

} // namespace

void ShowStoredText(QLineEdit& edit, const std::string& text) {
    const QString given = QString::fromStdString(text);
    edit.setProperty(givenProperty, given);
    edit.setProperty(shownProperty, QVariant());
    edit.setText(given);
    edit.setProperty(shownProperty, edit.text());
}

std::string StoredOrTypedText(const QLineEdit& edit) {
    const QVariant given = edit.property(givenProperty);
    const QVariant shown = edit.property(shownProperty);
    if (given.isValid() && (!shown.isValid() || shown.toString() == edit.text()))
        return given.toString().toStdString();
    return edit.text().toStdString();
}
