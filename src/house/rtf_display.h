#pragma once

// The report display, dialog 150: shows one text file (the house report) read-only in a
// fixed-pitch font, without wrapping its lines, and prints it or saves a copy of it. The caller
// sets reportPath and wrapColumns, runs it modally and reads wrapColumns back: a click on
// "Wrap columns" ends the display with the new state, so that the caller writes the report again
// in that mode and shows a new display.
//     CRTFDisplay display;
//     display.reportPath = theReportFile.GetPath();
//     display.wrapColumns = wrap;
//     display.DoModal();

#include "platform/template_dialog.h"

#include <string>

class QTextEdit;

class CRTFDisplay : public CTemplateDialog {
public:
    explicit CRTFDisplay(QWidget* parent = nullptr);

    // The check's state after Close, Save or a click on it; the caller's value after Escape or
    // the close box.
    bool wrapColumns = false;
    std::string reportPath;

    QTextEdit* RichText() const { return richText; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the file in the configured report font; a file that is missing shows nothing.
    void LoadReport();
    void OnButtonPrint();
    // Copies the report to a text file the user chooses, then ends the display as Close does.
    void OnButtonSave();
    void OnCheckWrapColumns();
    // Keeps the text 5 pixels inside the dialog's right and bottom edges.
    void OnSize();

    QTextEdit* richText;
};
