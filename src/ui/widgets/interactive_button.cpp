/*
 * Keeps track of the variation shown through `ActivateVariation` and hides it before showing the
 * next. Each activation of the button ties the variations to it again and hides them all.
 */
#include "ui/widgets/interactive_button.h"

#include "engine/data/fields.h"

namespace UI::Elements {

REGISTER_COMPONENT(InteractiveButton);
REGISTER_COMPONENT(InteractiveButtonVariation);

void InteractiveButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields("variations", variations);
}

void InteractiveButton::Initialize() {
    for (const auto& variation : variations) variation->Initialize(this);
    HideAll();
}

void InteractiveButton::ActivateVariation(Ref<InteractiveButtonVariation> variation) {
    DeactivateActiveVariation();
    _activeVariation = variation;
    variation->Show();
}

void InteractiveButton::DeactivateActiveVariation() {
    // Forgets the variation before hiding it; with none active, nothing happens.
    if (const auto variation = std::exchange(_activeVariation, nullptr)) variation->Hide();
}

void InteractiveButton::HideAll() {
    for (const auto& variation : variations) variation->Hide();
}

}  // namespace UI::Elements
