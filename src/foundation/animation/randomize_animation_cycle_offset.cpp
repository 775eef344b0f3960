/*
 * Moves an animator's state to a random point of its cycle, once for each component. With a key, a
 * follower attached to that state asks for it on entry; without one, the component's own start
 * does.
 */
#include "foundation/animation/randomize_animation_cycle_offset.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"

REGISTER_COMPONENT(RandomizeAnimationCycleOffset);

class RandomizeAnimationCycleOffset::Follower : public StateBehaviour {
public:
    explicit Follower(Ref<RandomizeAnimationCycleOffset> owner) : _owner(owner) {}

    void OnStateEnter() override {
        if (_owner) _owner->Randomize();
    }

private:
    Ref<RandomizeAnimationCycleOffset> _owner;
};

void RandomizeAnimationCycleOffset::Describe(Fields& fields) {
    fields("animator", animator);
    fields("key", key);
    fields("layer", layer);
}

void RandomizeAnimationCycleOffset::OnCreated() {
    if (!key.empty()) animator->AddStateBehaviour(key, std::make_shared<Follower>(this));
}

void RandomizeAnimationCycleOffset::OnStarted() {
    if (key.empty()) Randomize();
}

void RandomizeAnimationCycleOffset::Randomize() {
    // The flag is set before `Play`, so an entry that `Play` itself may cause returns here instead
    // of restarting the state again.
    if (std::exchange(_hasRandomized, true)) return;
    // During a transition the state being entered is the next one, as the current one is still
    // being left.
    const AnimatorStateInfo entered =
        animator->InTransition(layer) ? animator->NextState(layer) : animator->CurrentState(layer);
    animator->Play(entered.name, layer, Random::Value());
}
