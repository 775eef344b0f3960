#pragma once

#include "ui/world/world_ui.h"

class Animator;
class InfoPopup;
class Text;

/// The label at the end of the world so far, with a button that only talks back.
class ComingSoonUI : public WorldUI {
public:
    void Show();
    void Hide();
    void ComingSoonButton();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<InfoPopup> comingSoonInfoPopup;
    Ref<Text> wellDone;
    Ref<Animator> comingSoonAnimator;
};

/// Shows that label while a character is near.
class InteractableComingSoon : public Component, public IInteractable {
public:
    void OnInteractionEnter(Ref<Pawn> pawn) override { comingSoonUI->Show(); }
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override { comingSoonUI->Hide(); }

    void Describe(Fields& fields) override;

private:
    Ref<ComingSoonUI> comingSoonUI;
};
