/*
 * Turns a command ID into a handler call and the command's state into the look of its QAction.
 * Running a command and refreshing its action both go through Find, which asks the chain afresh,
 * so an action is enabled according to the same target that would run it. Refreshes come from a
 * menu about to show, from the event dispatcher about to block, or from a direct call.
 */
#include "platform/command_router.h"

#include "platform/db_error_guard.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QMenu>
#include <QThread>

void CCommandMap::On(int id, std::function<void()> handler, std::function<void(CCmdUI&)> update) {
    Entry& entry = entries[id];
    if (handler)
        entry.handler = std::move(handler);
    if (update)
        entry.update = std::move(update);
}

const CCommandMap::Entry* CCommandMap::Find(int id) const {
    const auto it = entries.find(id);
    return it == entries.end() ? nullptr : &it->second;
}

CCommandRouter::CCommandRouter(std::function<std::vector<const CCommandMap*>()> chain,
                               QObject* parent)
    : QObject(parent), chain(std::move(chain)) {
    // The connection is made only if the thread already has an event dispatcher, so a router built
    // before the application object would never refresh its idle actions.
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            for (QAction* action : idleActions)
                Update(action);
        });
}

QAction* CCommandRouter::Action(int id) {
    if (const auto it = actions.find(id); it != actions.end())
        return it->second;
    auto* action = new QAction(this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { Route(id); });
    actions.emplace(id, action);
    return action;
}

const CCommandMap::Entry* CCommandRouter::Find(int id) const {
    for (const CCommandMap* map : chain())
        if (map)
            if (const auto* entry = map->Find(id); entry && entry->handler)
                return entry;
    return nullptr;
}

bool CCommandRouter::Route(int id) const {
    const auto* entry = Find(id);
    if (!entry)
        return false;
    // A command the update handler disables does not run, also when reached by its key.
    if (entry->update) {
        CCmdUI ui;
        entry->update(ui);
        if (!ui.enabled)
            return false;
    }
    CDbErrorGuard::Run(entry->handler);
    return true;
}

void CCommandRouter::Update(QAction* action) const {
    const auto* entry = Find(action->data().toInt());
    CCmdUI ui;
    ui.enabled = entry != nullptr;
    if (entry && entry->update)
        entry->update(ui);
    action->setEnabled(ui.enabled);
    // An update handler that never calls SetCheck leaves checked empty, which makes the action
    // plain rather than unchecked. setChecked emits toggled, not triggered, so a refresh does not
    // run the command.
    action->setCheckable(ui.checked.has_value());
    if (ui.checked)
        action->setChecked(*ui.checked);
}

void CCommandRouter::UpdateOnShow(QMenu* menu) {
    // The menu's actions are read at each showing, so later additions are included. Separators and
    // submenu entries are left out because, without a command ID, they would be looked up as
    // command 0.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                Update(action);
    });
}

void CCommandRouter::UpdateWhenIdle(std::vector<QAction*> idle) {
    idleActions = std::move(idle);
}

void CCommandRouter::UpdateAll() const {
    for (const auto& [id, action] : actions)
        Update(action);
}
