#pragma once

#include "ui/widgets/gameplay_button.h"

namespace UI::Elements {

class InteractiveButton;

/// One look of an interactive button, on a child of it.
class InteractiveButtonVariation : public Component {
public:
    void Initialize(Ref<InteractiveButton> button) { _button = button; }
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

protected:
    Ref<InteractiveButton> _button;
};

/// A HUD feature button that shows at most one of several looks.
class InteractiveButton : public GameplayButton {
public:
    /// At every activation.
    virtual void Initialize();
    void ActivateVariation(Ref<InteractiveButtonVariation> variation);
    void DeactivateActiveVariation();
    void HideAll();

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override { Initialize(); }

    std::vector<Ref<InteractiveButtonVariation>> variations;

private:
    Ref<InteractiveButtonVariation> _activeVariation;
};

}  // namespace UI::Elements
