#pragma once

// A stored text in a one-line edit, which holds one line (see the template's edits): of a text
// with a line break it shows only the part before the break. The edit keeps the text it was
// given, so that reading it back gives that text whole for as long as the edit shows what it made
// of it, and the edit's own text once the user has changed it: a save stores a text the user did
// not touch as it was stored.
//     ShowStoredText(*nameEdit, house.Name);
//     house.Name = StoredOrTypedText(*nameEdit);

#include <string>

class QLineEdit;

// Sets the edit's text; the edit's text-changed handlers run meanwhile, and read the given text.
// An edit that shows the text already is left as the user has it (caret, selection); false then.
bool ShowStoredText(QLineEdit& edit, const std::string& text);
// The text last given while the edit shows what it made of it, else the edit's text.
std::string StoredOrTypedText(const QLineEdit& edit);
