#pragma once

#include "ui/world/world_ui.h"

class Animator;

/// A world label that asks the player to finish the home tutorial before using what it stands by.
class FinishTutorialUI : public WorldUI {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Show();
    void Hide();
    void ForceHide();

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    /// On the home level once the tutorial is over the label has nothing more to say.
    bool Done() const;

    Ref<Animator> comingSoonAnimator;
};
