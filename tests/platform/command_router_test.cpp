/*
 * Registers handlers on two command maps and checks how the router picks among them. A command
 * reaches its handler through Route or a triggered QAction, and Update carries the update
 * handler's verdict into the action's enabled state. A handler that throws must leave the router
 * working.
 */
#include "platform/command_router.h"
#include "platform/db_exception.h"
#include "support/scripted_answerer.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

constexpr int ID_FIRST = 100;
constexpr int ID_SECOND = 101;

// Two maps in routing order, as a view before the frame.
struct Router : ::testing::Test {
    CCommandMap view;
    CCommandMap frame;
    // Declared after the maps, whose addresses it hands out, so it is destroyed before them.
    CCommandRouter router{[this] { return std::vector<const CCommandMap*>{&view, &frame}; }};
};

TEST_F(Router, AnUpdateHandlerAloneDoesNotHandleTheCommand) {
    // As the view base lists the record commands' update handlers for every view.
    int updates = 0;
    view.On(ID_FIRST, {}, [&](CCmdUI& ui) {
        ++updates;
        ui.Enable(true);
    });
    QAction* action = router.Action(ID_FIRST);
    router.Update(action);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(router.Route(ID_FIRST));
    // Zero calls: without a command handler the update handler is not even asked, so its
    // Enable(true) cannot count.
    EXPECT_EQ(updates, 0);

    // The frame's handler behind it takes the command.
    int frameRuns = 0;
    frame.On(ID_FIRST, [&] { ++frameRuns; });
    EXPECT_TRUE(router.Route(ID_FIRST));
    EXPECT_EQ(frameRuns, 1);
}

TEST_F(Router, AHandlerListedAfterItsUpdateHandlerKeepsBoth) {
    bool enabled = false;
    int runs = 0;
    view.On(ID_FIRST, {}, [&](CCmdUI& ui) { ui.Enable(enabled); });
    view.On(ID_FIRST, [&] { ++runs; });
    QAction* action = router.Action(ID_FIRST);
    router.Update(action);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(router.Route(ID_FIRST));
    enabled = true;
    router.Update(action);
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    // One run, from the trigger alone: the Route refused while disabled added none.
    EXPECT_EQ(runs, 1);
}

TEST_F(Router, ADatabaseErrorInAHandlerIsShownOnceAndTheProgramGoesOn) {
    ScriptedAnswerer answers;
    // Queued before the trigger, because the message is shown before trigger() returns.
    answers.Message(IDOK);
    view.On(ID_FIRST, [] { throw CDbException("no such table: LOOKUP_Nothing", 1); });
    int secondRuns = 0;
    view.On(ID_SECOND, [&] { ++secondRuns; });

    router.Action(ID_FIRST)->trigger();
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0].text, "no such table: LOOKUP_Nothing");
    router.Action(ID_SECOND)->trigger();
    EXPECT_EQ(secondRuns, 1);
}

} // namespace
