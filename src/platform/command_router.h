#pragma once

// Menu and tool-bar commands keyed by command ID. Each window class that handles commands keeps
// one CCommandMap and lists its handlers there, with an optional update handler that enables or
// checks the command:
//     commands.On(ID_VIEW_TOOLBAR, [this] { OnViewToolbar(); },
//                 [this](CCmdUI& ui) { ui.SetCheck(toolBar->isVisible()); });
// The frame's CCommandRouter gives every command one QAction and routes it through the chain of
// targets (active view, document, frame, application): the first map with a handler runs it,
// inside CDbErrorGuard. A command that no target handles is disabled; an update handler alone
// does not handle a command. A base class may list the update handler and a derived class the
// handler of the same command in the same map: On keeps what the other call gave. Menus update
// their actions when they are about to show; the tool bar after each batch of events.

#include <QObject>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QMenu;

// The state an update handler gives a command.
class CCmdUI {
public:
    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) { checked = on; }

    bool enabled = true;
    std::optional<bool> checked;
};

class CCommandMap {
public:
    struct Entry {
        std::function<void()> handler;
        std::function<void(CCmdUI&)> update;
    };

    // An empty handler or update keeps the one listed before.
    void On(int id, std::function<void()> handler, std::function<void(CCmdUI&)> update = {});
    // The entry of the command, or null when this map lists nothing for it.
    const Entry* Find(int id) const;

private:
    std::map<int, Entry> entries;
};

// A window or object that takes part in command routing.
class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;
    virtual const CCommandMap& CommandMap() const = 0;
};

class CCommandRouter : public QObject {
public:
    // The chain gives the targets' maps in routing order each time a command is routed or
    // updated; a null entry is skipped.
    explicit CCommandRouter(std::function<std::vector<const CCommandMap*>()> chain,
                            QObject* parent = nullptr);

    // The one action of a command, made on first use; triggering it routes the command.
    QAction* Action(int id);
    // Routes the command to the first target that handles it; false when none does or its
    // update handler disables it. A failure of the handler is shown and counts as handled.
    bool Route(int id) const;
    // Runs the update chain for one action: disabled without a handler, else as the update
    // handler of the first target that handles it says.
    void Update(QAction* action) const;
    // Updates the menu's actions whenever it is about to show.
    void UpdateOnShow(QMenu* menu);
    // Updates these actions after each batch of events (the tool bar's buttons).
    void UpdateWhenIdle(std::vector<QAction*> actions);
    void UpdateAll() const;

private:
    const CCommandMap::Entry* Find(int id) const;

    std::function<std::vector<const CCommandMap*>()> chain;
    std::map<int, QAction*> actions;
    std::vector<QAction*> idleActions;
};
