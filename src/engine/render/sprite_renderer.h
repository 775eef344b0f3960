#pragma once

#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

class Sprite;

/// Draws a sprite in the world: centred in its object's xy plane, and reading correctly when seen along z.
class SpriteRenderer : public Renderer, private OverlaySource {
public:
    SpriteRenderer() : OverlaySource(false) {}

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);

    Bounds GetBounds() override;
    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override { SetListed(false); }
    void Draw(const Camera& camera, OverlayList& list) override;

    Vector2 HalfSize() const;

    Asset<Sprite> sprite;
    Vector2 size{1, 1};  ///< The sprite is fitted into this, keeping its shape.
    bool faceCamera = false;
    bool onTop = false;  ///< Shows through meshes.
    bool additive = false;
};
