#pragma once

#include "engine/scene/component.h"
#include "world/level/element_interfaces.h"

class FinishTutorialUI;

/// Shows its label asking to finish the home tutorial first while a character stands in its zone.
class InteractableFinishTutorial : public Component, public IInteractable {
public:
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void Teardown() override;
    /// On the home level once the tutorial is over the zone is switched off, leaving what it stands by to other zones.
    void Retire();

    Ref<FinishTutorialUI> finishTutorial;
};
