/*
 * Builds the Find dialog and reports to its owner through a single callback without arguments. The
 * owner tells a search from a closing by IsTerminating and reads the search settings through the
 * getters, so the callback must run while the dialog still exists.
 */
#include "grid/windows/ug_find_dialog.h"

#include "platform/dialog_frame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

CUGFindDialog::CUGFindDialog(QWidget* owner, std::function<void()> callback)
    : QDialog(owner), onMessage(std::move(callback)), findWhat(new QLineEdit(this)),
      matchCase(new QCheckBox(QStringLiteral("Match &case"), this)),
      wholeCell(new QCheckBox(QStringLiteral("Match &entire cell text"), this)),
      up(new QRadioButton(QStringLiteral("&Up"))), down(new QRadioButton(QStringLiteral("&Down"))) {
    SetDialogFrame(*this);
    setWindowTitle(QStringLiteral("Find"));
    // The dialog frees itself, so a pointer kept by the owner must be dropped when the callback
    // reports the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    findWhat->setObjectName(QStringLiteral("findWhat"));
    matchCase->setObjectName(QStringLiteral("matchCase"));
    wholeCell->setObjectName(QStringLiteral("wholeCell"));
    up->setObjectName(QStringLiteral("up"));
    down->setObjectName(QStringLiteral("down"));
    down->setChecked(true);

    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    label->setBuddy(findWhat);
    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    // Both radio buttons become children of the group box here, and sharing a parent is what makes
    // them exclude each other.
    directionLayout->addWidget(up);
    directionLayout->addWidget(down);
    auto* findNext = new QPushButton(QStringLiteral("&Find Next"), this);
    findNext->setObjectName(QStringLiteral("findNext"));
    // Enter in the text field thus starts a search.
    findNext->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);

    auto* layout = new QGridLayout(this);
    // The dialog keeps the size its controls need, whatever the fonts and the window manager.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label, 0, 0);
    layout->addWidget(findWhat, 0, 1);
    layout->addWidget(findNext, 0, 2);
    layout->addWidget(wholeCell, 1, 0, 1, 2);
    layout->addWidget(cancel, 1, 2);
    layout->addWidget(matchCase, 2, 0);
    layout->addWidget(direction, 2, 1);

    connect(findNext, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Cancel, Esc and the window's close button all end in finished, so the closing is reported
    // from here alone. The flag must be set before the callback, or the owner would take the
    // closing for another search.
    connect(this, &QDialog::finished, this, [this] {
        terminating = true;
        onMessage();
    });
}

std::string CUGFindDialog::FindWhat() const {
    return findWhat->text().toStdString();
}

bool CUGFindDialog::MatchCase() const {
    return matchCase->isChecked();
}

bool CUGFindDialog::MatchWholeCell() const {
    return wholeCell->isChecked();
}

bool CUGFindDialog::SearchDown() const {
    return down->isChecked();
}

// Calls the owner directly, so the search is over when this returns. An empty text is reported as
// well; judging it is left to the callback.
void CUGFindDialog::FindNext() {
    onMessage();
}
