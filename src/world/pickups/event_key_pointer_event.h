#pragma once

#include "engine/scene/component.h"

class Pickup;

/// Points the player's guide arrow at the resource of a pile, such as the key to a locked way.
class EventKeyPointerEvent : public Component {
public:
    void PointToPickup();

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Routine PointOncePlayerExists();

    Ref<Pickup> pickup;
    bool pointOnStart = true;
};
