#pragma once

#include "characters/behaviours/npc_behaviour.h"

/// Holds a character inert and out of the level's active characters until another state replaces it.
class LockedBehaviour : public NPCBehaviour {
public:
    std::string_view Name() const override { return "LockedBehaviour"; }
    void Teardown() override;
    void Initialize(Ref<NPC> npc) override;
};
