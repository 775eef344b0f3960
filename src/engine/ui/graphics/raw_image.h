#pragma once

#include "engine/ui/graphics/graphic.h"

/// A texture stretched over the rectangle, such as a camera's. Without one it draws nothing.
class RawImage : public Graphic {
public:
    Asset<Texture> GetTexture() const { return texture; }
    void SetTexture(Asset<Texture> value);
    Rect UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value);

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(const Rect& rect, GraphicMesh& mesh) override;

private:
    Asset<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};
