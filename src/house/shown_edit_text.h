#pragma once

// A text the house form shows in an edit. An edit that shows it already is left as the user has
// it (caret, selection, undo): a house read again with the values on show moves nothing the user
// is about to type into.

#include <string>

class QLineEdit;
class QPlainTextEdit;

void ShowEditText(QLineEdit& edit, const std::string& text);
void ShowEditText(QPlainTextEdit& edit, const std::string& text);
