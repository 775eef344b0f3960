/*
 * Copies a canvas group's alpha to a list of sprite renderers every frame, replacing only the
 * alpha of each colour.
 */
#include "foundation/animation/sprite_renderer_alpha.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"

REGISTER_COMPONENT(SpriteRendererAlpha);

void SpriteRendererAlpha::Describe(Fields& fields) {
    fields("spriteRenderers", spriteRenderers);
    fields("canvasGroup", canvasGroup);
    fields.Method("GatherSpriteRenderers", &SpriteRendererAlpha::GatherSpriteRenderers);
}

void SpriteRendererAlpha::GatherSpriteRenderers() {
    // Replaces the list, so entries set by hand are lost.
    spriteRenderers = GetComponentsInChildren<SpriteRenderer>(true);
}

void SpriteRendererAlpha::OnFrame() {
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        // Empty entries are skipped, but `canvasGroup` must be set once the list holds a sprite.
        if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(canvasGroup->Alpha()));
    }
}
