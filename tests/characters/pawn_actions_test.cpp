/*
 * Checks two rules of a character's actions: how repeated interactions turn into enter, stay and
 * exit calls, and how a timed action ends. Both tests drive PawnActions directly on a spawned
 * pawn, the first counting calls with a small component of its own.
 */
#include "characters/actions/pawn_actions.h"

#include "characters/pawn/pawn_state.h"
#include "engine/data/fields.h"
#include "support/game/character_game.h"
#include "world/level/element_interfaces.h"

namespace {

/// Counts the calls of a character's interactions.
class InteractionCounter : public Component, public IInteractable {
public:
    void OnInteractionEnter(Ref<Pawn>) override { ++enters; }
    void OnInteractionStay(Ref<Pawn>) override { ++stays; }
    void OnInteractionExit(Ref<Pawn>) override { ++exits; }

    int enters = 0;
    int stays = 0;
    int exits = 0;
};

REGISTER_COMPONENT(InteractionCounter);

}  // namespace

using Actions = CharacterGame;

TEST_F(Actions, AnInteractionEntersOnceStaysAfterAndEndsWithTheOthersButNotWhileFrozen) {
    const Ref<Pawn> pawn = SpawnPawn();
    const Ref<InteractionCounter> counter = SceneObject::Create("counter")->AddComponent<InteractionCounter>();
    pawn->State()->SetFrozen(true);
    // A frozen pawn drops the interaction outright: it is neither called nor remembered for later.
    pawn->Actions()->Interact(counter);
    EXPECT_EQ(counter->enters, 0);
    EXPECT_TRUE(pawn->Actions()->Interactions().empty());

    pawn->State()->SetFrozen(false);
    pawn->Actions()->Interact(counter);
    // The same object again counts as a stay, not a second enter.
    pawn->Actions()->Interact(counter);
    pawn->Actions()->ClearInteractions();
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(counter->stays, 1);
    EXPECT_EQ(counter->exits, 1);
    EXPECT_TRUE(pawn->Actions()->Interactions().empty());
}

TEST_F(Actions, AnAutomaticFinishLeavesAnActionThatTookTheStateBeforeItsTime) {
    const Ref<Pawn> pawn = SpawnPawn();
    const Ref<PawnActions> actions = pawn->Actions();
    // The last argument lets the stun finish by itself after 0.5 seconds.
    actions->ExecuteAction(PawnActions::State::Stunned, 0, 420, 0.5f);
    actions->ExecuteAction(PawnActions::State::UsingTool);
    EXPECT_EQ(actions->CurrentState(), PawnActions::State::Stunned) << "refused while stunned";

    actions->FinishCurrentAction();
    actions->ExecuteAction(PawnActions::State::UsingTool);
    // Runs past the moment at which the stun would have finished by itself. That leftover finish
    // must not end the tool action, which has since taken the state.
    game.Advance(0.7);
    EXPECT_EQ(actions->CurrentState(), PawnActions::State::UsingTool);
}
