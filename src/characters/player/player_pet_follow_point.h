#pragma once

#include "engine/scene/component.h"

class Player;

/// Marks the point that the pet walks after. It rides on the player's skin, and so turns with it.
class PlayerPetFollowPoint : public Component {
public:
    Ref<Transform> FollowTransform() const { return followTransform; }
    /// Of the player's skin.
    Ref<Transform> PlayerTransform() const;
    bool HasMissingReferences() const;
    void SetParent(Ref<Transform> parent);

    void Describe(Fields& fields) override;

private:
    Ref<Transform> followTransform;
    Ref<Player> player;
};
