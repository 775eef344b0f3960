#pragma once

#include "characters/config/pawn_types.h"
#include "engine/scene/component.h"

class Pawn;

namespace World {

/// An obstacle that chosen kinds of character pass through and do not stand on.
class PawnMoveCollisionIgnore : public Component {
public:
    bool Ignore(Ref<Pawn> pawn) const;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnCollisionEnter(const Collision& collision) override { LetThrough(collision); }
    void OnCollisionStay(const Collision& collision) override { LetThrough(collision); }
    void LetThrough(const Collision& collision);

    Data::Pawns::PawnType pawnIgnoreFilter{};

    Ref<Collider> _collider;
};

}  // namespace World
