/*
 * Checks how animator states, timers, physics contacts and delayed events pass their signals on to
 * listeners. Scenes are built from short data texts, and listeners append to a shared string whose
 * final content shows which were called and in what order. Most tests set a trigger or a timer
 * going and advance the scene to just before or just after the moment that matters.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/animation/animator_events.h"
#include "foundation/animation/scene_event_delayed.h"
#include "foundation/animation/timer_event.h"
#include "shell/levels/level_manager.h"
#include "support/test_scene.h"

namespace {

// Close lasts 1 second and raises Flipped halfway, so its progress and its seconds are the same
// number. The 0.2 fade back to Idle gives the tests a transition to act in, and the key is the
// name by which a state handler is found.
constexpr const char* DOOR = R"yaml(
animator:
  parameters: {Close: trigger, Reset: trigger}
  states:
    Idle: {loop: true}
    Close: {length: 1, key: closing, events: {0.5: Flipped}}
  transitions: {Idle -> Close: Close, Close -> Idle: Reset fade 0.2}
AnimatorEventHandler: {}
AnimatorEvents: {}
)yaml";

class Relays : public testing::Test, public Tracked {
protected:
    Action<> Note(std::string text) {
        return {this, [this, text] { notes += text; }};
    }

    // The trigger alone only sets a parameter; the time that follows lets the animator act on it.
    void Trigger(int parameter, TestScene::Duration thenWait) {
        handler->GetAnimator()->SetTrigger(parameter);
        scene.Advance(thenWait);
    }

    std::string notes;
    TestScene scene;
    Ref<AnimatorEventHandler> handler = scene.Build<AnimatorEventHandler>(DOOR);
};

TEST_F(Relays, AStateWaitCallsWhenTheStateHasPlayed) {
    handler->AddStateEvent("Close", Note("forgotten "));
    handler->ResetEvents();
    handler->AddStateEvent("Close", Note("closed "));
    handler->AddCustomEvent("Flipped", Note("flipped "));
    // Time spent in Idle must not count towards a wait for Close.
    scene.Advance(2s);
    // At 0.9 s the event at 0.5 has passed but the state has not played out, so only Flipped is
    // noted.
    Trigger(AnimHash::CLOSE, 0.9s);
    EXPECT_EQ(notes, "flipped ");
    scene.Advance(0.2s);
    // The state is already past the half asked for, so the callback runs inside this call.
    handler->AddStateEvent("Close", Note("at once"), 0.5f);
    EXPECT_EQ(notes, "flipped closed at once");
}

TEST_F(Relays, LeavingEarlyEndsAStateWaitButNotAClipWait) {
    handler->AddStateEvent("Close", Note("state "));
    // The last argument asks for a call when the state is left early. The plain wait above is
    // dropped instead, and does not come back when Close plays again.
    handler->AddStateEvent("Close", Note("left "), 1, 0, true);
    handler->AddClipEvent("Close", Note("clip"));
    Trigger(AnimHash::CLOSE, 0.2s);
    Trigger(AnimHash::RESET, 0.5s);
    EXPECT_EQ(notes, "left ");
    // The clip wait outlasted the interruption and is met by this full second run.
    Trigger(AnimHash::CLOSE, 1.2s);
    EXPECT_EQ(notes, "left clip");
}

TEST_F(Relays, KeyedStatesCallOnceAndTransitionsHoldGuardedEventsBack) {
    const auto events = handler->GetComponent<Vornack::Utility::AnimatorEvents>();
    events->TryGetStateHandler("closing")->OnEntered.Add(Note("in "));
    events->TryGetStateHandler("closing")->OnExited.Add(Note("out "));
    events->Add("Ring", Note("ring "));
    Trigger(AnimHash::CLOSE, 0.1s);
    Trigger(AnimHash::RESET, 0.1s);
    // Both calls fall into the 0.2 s fade, 0.1 s after the trigger, and just one of them may ring.
    // The exit is noted after the ring, so the old state still counts as entered at this point.
    events->CallNoTransition("Ring;x");
    events->CallNoTransition("Ring;1");
    scene.Advance(0.3s);
    // Close is entered a second time, but "in" is not noted again.
    Trigger(AnimHash::CLOSE, 0.1s);
    EXPECT_EQ(notes, "in ring out ");
}

TEST_F(Relays, ALoopingTimerOutlivesDeactivationButNotDestruction) {
    scene.Add<LevelManager>();
    const auto timer = scene.Build<TimerEvent>("TimerEvent: {duration: 1, looping: true, playOnCreate: true}");
    timer->timerEvent.Add(Note("x"));
    // The timer already plays from its creation, so this second start must not double the ticks:
    // 2.5 s give two, at 1 and 2 s.
    timer->StartTimer();
    timer->SetActive(false);
    scene.Advance(2.5s);
    Destroy(timer->GetObject());
    scene.Advance(3s);
    EXPECT_EQ(notes, "xx");
}

TEST_F(Relays, ACycleOffsetStartsItsStatePartWayOnce) {
    // The trailing brace closes the one opened in the first half of the text, so the offset must
    // be a complete entry of its own.
    const auto build = [&](std::string offset) {
        return scene.Build<Animator>("{animator: {states: {Idle: {length: 10, loop: true, key: sway}}}, " + offset +
                                     "}");
    };
    for (const char* offset : {"RandomizeAnimationCycleOffset: {}", "RandomizeAnimationCycleOffset: {key: sway}"}) {
        // The first number is the expected offset. A second draw would take 0.1 and show up as a
        // different position.
        Random::Script({0.6f, 0.1f});
        const Ref<Animator> animator = build(offset);
        // Five steps are a small part of a 10 s state, so the position stays within 0.02 of the
        // offset.
        scene.Step(5);
        EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.6f, 0.02f) << offset;
    }
}

TEST_F(Relays, AContactReachesWiredListeners) {
    // The ball starts inside the zone. Entering calls the bell, whose own event lights the lamp,
    // so that signal passes through two wired listeners; leaving acts on the lamp directly.
    const auto root = scene.Build(R"yaml(
children:
  - name: zone
    SphereCollider: {radius: 1, isTrigger: true}
    RedirectOnTriggerEnter: {redirectTarget: [bell.RemoteInvoke]}
    RedirectOnTriggerExit: {redirectTarget: [lamp.SetActive(false)]}
  - {name: bell, SimpleRemoteEvent: {remoteEvent: [lamp.SetActive(true)]}}
  - {name: lamp, active: false}
  - {name: ball, Rigidbody: {isKinematic: true}, SphereCollider: {radius: 0.5}}
)yaml");
    scene.Step(3);
    EXPECT_TRUE(root->Find("lamp")->IsActive());
    // At a distance of 5 the radii of 1 and 0.5 no longer meet, which counts as leaving.
    root->Find("ball")->GetTransform()->SetPosition({5, 0, 0});
    scene.Step(3);
    EXPECT_FALSE(root->Find("lamp")->IsActive());
}

TEST_F(Relays, ALoopingTimerCanBeStoppedByItsOwnListener) {
    scene.Add<LevelManager>();
    // The timer's own event stops it during the first tick. The other listener still gets that
    // tick, but none at 2 or 3 s.
    const auto timer = scene.Build<TimerEvent>(
        "TimerEvent: {duration: 1, looping: true, playOnCreate: true, timerEvent: [self.StopTimer]}");
    timer->timerEvent.Add(Note("x"));
    scene.Advance(3.5s);
    EXPECT_EQ(notes, "x");
}

TEST_F(Relays, ADelayedEventWaitsOnItsHost) {
    SceneEventDelayed event{.eventDelay = 1};
    event.action.Add(Note("x"));
    event.Raise(handler);
    scene.Advance(0.9s);
    EXPECT_EQ(notes, "");
    scene.Advance(0.2s);
    EXPECT_EQ(notes, "x");
}

TEST_F(Relays, SpritesFollowTheirGroupsAlpha) {
    const auto sprite = scene.Build<SpriteRenderer>(
        "{CanvasGroup: {alpha: 0.25}, SpriteRenderer: {}, SpriteRendererAlpha: {spriteRenderers: [self]}}");
    // The colour is set with its own alpha, and the next step puts the group's alpha over it while
    // red stays.
    sprite->SetColor(Color::RED);
    scene.Step();
    EXPECT_EQ(sprite->GetColor(), Color::RED.WithAlpha(0.25f));
}

}  // namespace
