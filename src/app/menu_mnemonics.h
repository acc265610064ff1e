#pragma once

// Gives a form's own controls their mnemonics before the menu bar's: while a view is shown, a
// menu title with the mnemonic of one of the view's visible, enabled controls shows and acts
// without it, so that Alt and that key act at once on the control instead of taking turns with
// the menu. The menus stay within reach of the keyboard: Alt pressed and released alone selects
// the menu bar, F10 opens its first menu.
//     auto* mnemonics = new CMenuMnemonics(*menuBar(), [this] { return ActiveView(); });
//     mnemonics->Update(); // after a view switch
// The titles are checked again before every Alt key combination, so a control enabled or shown
// since the switch takes its key as well. An Alt chord that no mnemonic takes does nothing: its
// letter is not typed into the focused control.

#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

class CMenuMnemonics : public QObject {
public:
    // Takes the bar's menu titles as they are now as the titles to restore.
    CMenuMnemonics(QMenuBar& bar, std::function<QWidget*()> shownView);

    // Each menu title keeps its mnemonic unless a control of the shown view has the same one.
    void Update();

    // The text without the mnemonic mark ("&&" stays, as it shows one "&").
    static QString WithoutMnemonic(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenuBar& bar;
    std::function<QWidget*()> shownView;
    std::vector<std::pair<QAction*, QString>> titles;
};
