#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class SpriteRenderer;

/// Fades sprites in the world together with a canvas group.
class SpriteRendererAlpha : public Component {
public:
    /// Takes every sprite renderer at or below the object.
    void GatherSpriteRenderers();
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Ref<CanvasGroup> canvasGroup;
};
