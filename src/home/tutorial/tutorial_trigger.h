#pragma once

#include "engine/scene/component.h"

class HomeTutorialManager;

/// A volume that ends a tutorial step in which the player walks to a tile. It fires once a scene; the home planet
/// switches it on at its step, so a player who already stands in it fires it through the stay case.
class TutorialTrigger : public Component {
public:
    void Activate();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnTriggerEnter(Ref<Collider> other) override { Touch(other); }
    void OnTriggerStay(Ref<Collider> other) override { Touch(other); }
    void Touch(const Ref<Collider>& other);

    bool _active = false;
    Ref<HomeTutorialManager> _homeTutorialManager;
};
