#include "app/menu_mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace {

// The menu bar takes the keyboard when Alt is pressed and released alone, as on the platform
// the program was first made for, and then shows the menu it is on highlighted.
class CAltKeyMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The base style highlights a menu title only while its menu is open.
        const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && title && widget && widget->hasFocus() &&
            (title->state & State_Selected)) {
            QStyleOptionMenuItem item = *title;
            item.state |= State_Sunken;
            QProxyStyle::drawControl(element, &item, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The mnemonics of the view's controls that would answer their key now.
std::vector<QKeySequence> ControlMnemonics(const QWidget& view) {
    std::vector<QKeySequence> keys;
    const auto add = [&](const QWidget& control, const QString& text) {
        if (!control.isVisibleTo(&view) || !control.isEnabled())
            return;
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            keys.push_back(key);
    };
    for (const QAbstractButton* button : view.findChildren<QAbstractButton*>())
        add(*button, button->text());
    for (const QGroupBox* box : view.findChildren<QGroupBox*>())
        add(*box, box->title());
    for (const QLabel* label : view.findChildren<QLabel*>())
        if (label->buddy())
            add(*label, label->text());
    return keys;
}

} // namespace

CMenuMnemonics::CMenuMnemonics(QMenuBar& bar, std::function<QWidget*()> shownView)
    : QObject(&bar), bar(bar), shownView(std::move(shownView)) {
    for (QAction* menu : bar.actions())
        titles.emplace_back(menu, menu->text());
    auto* style = new CAltKeyMenuStyle;
    style->setParent(this);
    bar.setStyle(style);
    auto* firstMenu = new QAction(this);
    firstMenu->setShortcut(Qt::Key_F10);
    connect(firstMenu, &QAction::triggered, this, [this] {
        if (!this->bar.actions().isEmpty())
            this->bar.setActiveAction(this->bar.actions().first());
    });
    bar.window()->addAction(firstMenu);
    qApp->installEventFilter(this);
}

void CMenuMnemonics::Update() {
    const QWidget* view = shownView();
    const std::vector<QKeySequence> taken =
        view ? ControlMnemonics(*view) : std::vector<QKeySequence>();
    for (const auto& [menu, title] : titles) {
        const QKeySequence key = QKeySequence::mnemonic(title);
        const bool yielded =
            !key.isEmpty() && std::find(taken.begin(), taken.end(), key) != taken.end();
        menu->setText(yielded ? WithoutMnemonic(title) : title);
    }
}

QString CMenuMnemonics::WithoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            if (text[i + 1] != '&')
                continue;       // the mark goes, its letter stays
            plain += text[i++]; // "&&" stays whole
        }
        plain += text[i];
    }
    return plain;
}

bool CMenuMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) ||
        !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != bar.window())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::AltModifier))
        return false;
    // The shortcut keys are matched after this event: the titles are brought up to date first.
    if (event->type() == QEvent::ShortcutOverride) {
        Update();
        return false;
    }
    // A key press arrives only when no mnemonic took the chord: an Alt chord never types its
    // letter into the focused control.
    return !key->text().isEmpty() && key->text().at(0).isPrint();
}
