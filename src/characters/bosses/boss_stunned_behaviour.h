#pragma once

#include "characters/behaviours/npc_behaviour.h"

/// A dizzy boss after its special attack: it neither moves nor reacts to hits.
class BossStunnedBehaviour : public NPCBehaviour {
public:
    std::string_view Name() const override { return "BossStunnedBehaviour"; }
    void Initialize(Ref<NPC> npc) override;
    void OnLateStep(float deltaTime) override;
    void ResetBehaviour();

private:
    float _stunDuration = 0;  ///< Seconds left, of gameplay.
};
