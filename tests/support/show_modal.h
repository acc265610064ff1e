#pragma once

// For a dialog script (ScriptedAnswerer::Dialog): puts the dialog on screen as its modal run
// does and lets the event loop take what the dialog queued on being shown (its OnShown), so that
// the script then meets the dialog as the user would.
//     answers.Dialog([](QDialog& dialog) { ShowModal(dialog); ...; dialog.done(IDOK); });

class QDialog;

void ShowModal(QDialog& dialog);
