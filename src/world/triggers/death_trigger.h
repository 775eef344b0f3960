#pragma once

#include "characters/config/pawn_types.h"
#include "engine/scene/component.h"
#include "foundation/animation/scene_event_delayed.h"

/// A volume that kills the characters that touch it.
class DeathTrigger : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override { Kill(other); }
    void OnTriggerStay(Ref<Collider> other) override { Kill(other); }
    void Kill(Ref<Collider> other);

    Data::Pawns::PawnType compatiblePawns = Data::Pawns::PawnType::Player;  ///< No flag at all means no kind.
    SceneEventDelayed onPawnDeath;
};
