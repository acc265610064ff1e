#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The grid's modeless Find dialog: the text to find, Match case, "Match &entire cell text" and
// the direction. Find Next and the closing of the dialog are reported through the callback,
// which reads the dialog's state; the dialog deletes itself when it closes.
class CUGFindDialog : public QDialog {
public:
    CUGFindDialog(QWidget* owner, std::function<void()> onMessage);

    std::string FindWhat() const;
    bool MatchCase() const;
    bool MatchWholeCell() const;
    bool SearchDown() const;
    // Set while the dialog reports that it closes.
    bool IsTerminating() const { return terminating; }
    void FindNext();

private:
    std::function<void()> onMessage;
    QLineEdit* findWhat;
    QCheckBox* matchCase;
    QCheckBox* wholeCell;
    QRadioButton* up;
    QRadioButton* down;
    bool terminating = false;
};
