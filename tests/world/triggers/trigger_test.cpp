/*
 * Checks triggers and the puzzle parts that listen to them: who sets a trigger off, delays and
 * stay timers, plates and scales, connectors and condition events. Colliders are reported to a
 * trigger by calling its notification hook, so nothing has to move and the tests choose the exact
 * order of entering and leaving. Plain triggers write their events into one string, while the
 * puzzle parts are placed from YAML and judged by whether an object they switch is active. Game
 * time is advanced wherever a delay or a timer has to run.
 */
#include "engine/physics/collider.h"
#include "support/game/world_game.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/triggers/generic_trigger.h"

namespace {

class Trigger : public WorldGame {
protected:
    /// A trigger, out of anybody's way, that writes what it raises into `heard`.
    Ref<GenericTrigger> Listen(std::string_view yaml) {
        // All three handlers append to the same string, so it also shows the order in which events
        // came. The trailing space keeps the entries apart.
        const auto trigger = Place<GenericTrigger>(yaml);
        trigger->OnEnterEvent().Add(trigger, [this] { heard += "enter "; });
        trigger->OnExitEvent().Add(trigger, [this] { heard += "exit "; });
        trigger->OnTimerFinished().Add(trigger, [this] { heard += "timer "; });
        return trigger;
    }
    // A collider that belongs to no pawn, well above the origin.
    Ref<Collider> Box() { return Place<Collider>("BoxCollider: {}", {0, 30, 0}); }
    static void Enter(Ref<GenericTrigger> trigger, Ref<Collider> other) {
        trigger->NotifyTrigger(Component::Hook::TriggerEnter, other);
    }
    static void Leave(Ref<GenericTrigger> trigger, Ref<Collider> other) {
        trigger->NotifyTrigger(Component::Hook::TriggerExit, other);
    }
    // Reading empties the string, so each check sees only what was raised since the one before.
    std::string Heard() { return std::exchange(heard, ""); }

    std::string heard;
};

TEST_F(Trigger, NoticesOnlyThePlayerUnlessNoKindIsNamed) {
    const Ref<Collider> creature = SpawnPawn()->GetCollider();
    const auto plain = Listen("GenericTrigger: {}");
    Enter(plain, creature);
    Enter(plain, Box());
    EXPECT_EQ(Heard(), "");
    Enter(plain, player->GetCollider());
    // The player is already inside, so a second entry without an exit raises nothing.
    Enter(plain, player->GetCollider());
    Leave(plain, player->GetCollider());
    EXPECT_EQ(Heard(), "enter exit ");

    // An explicitly empty list lifts the restriction to the player, which holds when the list is
    // left out.
    Enter(Listen("GenericTrigger: {compatiblePawns: []}"), creature);
    EXPECT_EQ(Heard(), "enter ");
}

TEST_F(Trigger, AnExitDoesNotCancelADelayedEntry) {
    const auto trigger = Listen("GenericTrigger: {onEnterDelay: 0.5}");
    Enter(trigger, player->GetCollider());
    Leave(trigger, player->GetCollider());
    game.Advance(0.6);
    // The exit is raised at once and the entry half a second after it was made, so a listener can
    // hear them in reverse order.
    EXPECT_EQ(Heard(), "exit enter ");
}

TEST_F(Trigger, TheStayTimerNeedsAFullStayAndRepeatsAsOftenAsAllowed) {
    const auto trigger = Listen("GenericTrigger: {useTimer: true, repeatableTimer: true}");
    // A stay of 0.9 seconds is too short and one of 1.1 is enough. The fourth stay is as long as
    // the two before it but finishes nothing, because the allowed repeats are used up.
    for (const auto& [stay, finishes] : {std::pair{0.9, false}, {1.1, true}, {1.1, true}, {1.1, false}}) {
        Enter(trigger, player->GetCollider());
        game.Advance(stay);
        Leave(trigger, player->GetCollider());
        // The wait after leaving shows that a timer cut short does not finish later, with nobody
        // inside.
        game.Advance(1.5);
        EXPECT_EQ(Heard(), finishes ? "enter timer exit " : "enter exit ") << stay;
    }
}

TEST_F(Trigger, PlatesAndScalesCountWhatLiesOnThem) {
    const Ref<Collider> first = Box(), second = Box();
    const auto plate = Listen("PressurePlateTrigger: {pawnsOnly: false}");
    Enter(plate, first);
    Enter(plate, second);
    // One box still lies on the plate, so there is no exit yet; that comes with the last one to
    // leave.
    Leave(plate, first);
    EXPECT_EQ(Heard(), "enter ");
    Leave(plate, second);
    EXPECT_EQ(Heard(), "exit ");

    const auto scales = Listen("MultipleItemTrigger: {pawnsOnly: false}");
    Enter(scales, first);
    // One box is not enough for the scales; they enter with the second, where the plate enters
    // with the first.
    EXPECT_EQ(Heard(), "");
    Enter(scales, second);
    // No exit is reported for this box. The scales have to notice for themselves, within two
    // frames, that it was switched off.
    second->SetActive(false);
    game.Step(2);
    EXPECT_EQ(Heard(), "enter exit ");
}

TEST_F(Trigger, AConnectorConnectsWhileAllAreEnteredAndOnceWhenAsked) {
    for (const bool once : {false, true}) {
        // Braces that belong to the YAML are doubled, because the text passes through fmt::format;
        // the single pair takes the value of once.
        const Ref<SceneObject> root = Place(fmt::format(R"yaml(
            children:
              - {{name: a, GenericTrigger: {{}}}}
              - {{name: b, GenericTrigger: {{}}}}
              - {{name: link, use: elements/puzzles/connector,
                 with: {{triggers: [a, b], once: {}, onConnected: [gate.SetActive(false)], onDisconnected: [gate.SetActive(true)]}}}}
              - {{name: gate}}
        )yaml",
                                                        once));
        const auto a = root->Find("a")->GetComponent<GenericTrigger>();
        const auto b = root->Find("b")->GetComponent<GenericTrigger>();
        const Ref<SceneObject> gate = root->Find("gate");
        Enter(a, player->GetCollider());
        EXPECT_TRUE(gate->IsActive());
        Enter(b, player->GetCollider());
        EXPECT_FALSE(gate->IsActive());
        Leave(b, player->GetCollider());
        // The disconnection is raised in both rounds, even where connecting happens only once.
        EXPECT_TRUE(gate->IsActive());
        Enter(b, player->GetCollider());
        // Connecting again closes the gate only if it may repeat. With once set, the gate stays as
        // the disconnection left it.
        EXPECT_EQ(gate->IsActive(), once) << "connectOnlyOnce " << once;
    }
}

TEST_F(Trigger, AConditionEventNeedsEveryConditionAndTheRightCount) {
    // The step calls the lock twice, on entering and on leaving. A count of 2 is met by the second
    // call; a count of 3 is out of reach for these two.
    for (const auto& [count, fires] : {std::pair{2, true}, {3, false}}) {
        const Ref<SceneObject> root = Place(fmt::format(R"yaml(
            children:
              - {{name: lock, use: elements/puzzles/conditions, with: {{count: {}, onMet: [wall.SetActive(false)]}}}}
              - {{name: step, GenericTrigger: {{onEnter: [lock.EventExecuted(self)], onExit: [lock.EventExecuted(self)]}}}}
              - {{name: wall}}
        )yaml",
                                                        count));
        const auto step = root->GetComponentInChildren<GenericTrigger>();
        Enter(step, player->GetCollider());
        EXPECT_TRUE(root->Find("wall")->IsActive());
        Leave(step, player->GetCollider());
        EXPECT_EQ(root->Find("wall")->IsActive(), !fires);

        std::vector<std::string> problems;
        root->GetComponentInChildren<MultipleConditionEvent>()->Validate(problems);
        // Validation finds the mismatch from the wiring: two calls lead to the lock, so a count of
        // 3 is reported as a problem and 2 is not.
        EXPECT_EQ(problems.empty(), fires);
    }
}

// The delayed event of a condition event comes after the given game time, and before the immediate one without a delay.
TEST_F(Trigger, AConditionEventRaisesItsDelayedEventAfterItsDelay) {
    // The two events set the flag in opposite ways, so its final state tells which came last.
    // Without a delay it is switched off and then on, and stays on; with 0.5 it goes on at once
    // and off later.
    for (const auto& [delay, shownAtOnce, shownLater] : {std::tuple{0.0f, true, true}, {0.5f, true, false}}) {
        const Ref<SceneObject> root = Place(fmt::format(R"yaml(
            children:
              - name: lock
                MultipleConditionEvent:
                  connectedEventCount: 1
                  executionDelay: {}
                  allConditionsExecutedEvent: [flag.SetActive(true)]
                  allConditionsExecutedEventDelayed: [flag.SetActive(false)]
              - {{name: step, GenericTrigger: {{onEnter: [lock.EventExecuted(self)]}}}}
              - {{name: flag, active: false}}
        )yaml",
                                                        delay));
        Enter(root->GetComponentInChildren<GenericTrigger>(), player->GetCollider());
        EXPECT_EQ(root->Find("flag")->IsActive(), shownAtOnce) << delay;
        // At 0.4 seconds the delayed event is still to come, and at 0.6 it has been raised.
        game.Advance(0.4);
        EXPECT_TRUE(root->Find("flag")->IsActive()) << delay;
        game.Advance(0.2);
        EXPECT_EQ(root->Find("flag")->IsActive(), shownLater) << delay;
    }
}

}  // namespace
