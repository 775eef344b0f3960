#pragma once

#include "ui/core/game_screen.h"

class PreviewRotator;
namespace Qivra::UI::Elements {
class Preview;
}

/// A screen that shows a pet turning in a preview; the pet-screen controls turn it through `PreviewRotator`.
class PetSelectionScreen : public GameScreen {
public:
    Ref<Qivra::UI::Elements::Preview> GetPreview() const { return preview; }
    Ref<PreviewRotator> GetPreviewRotator() const { return previewRotator; }

    void Describe(Fields& fields) override;

private:
    Ref<Qivra::UI::Elements::Preview> preview;
    Ref<PreviewRotator> previewRotator;
};
