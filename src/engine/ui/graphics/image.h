#pragma once

#include "engine/core/enum.h"
#include "engine/ui/graphics/graphic.h"

class Sprite;

/// A sprite, or without one a plain rectangle. A sprite with a border is drawn in nine slices.
class Image : public Graphic {
public:
    /// `Bar` narrows a sliced picture and keeps its round ends; the others cut the picture.
    NESTED_ENUM(Fill, None, Right, Left, Up, Down, Clockwise, Anticlockwise, Bar);

    Asset<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value);
    /// From 0 to 1. An image without a fill direction fills to the right.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    Fill GetFill() const { return fill; }
    void SetFill(Fill direction);
    /// On by default: an unsliced sprite is fitted into the rectangle, not stretched over it.
    void SetPreserveAspect(bool preserve);
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(const Rect& rect, GraphicMesh& mesh) override;
    void OnActivated() override;

private:
    void AddPicture(const Rect& rect, GraphicMesh& mesh) const;
    void AddSlices(const Rect& rect, GraphicMesh& mesh) const;
    void CutToFill(const Rect& rect, GraphicMesh& mesh) const;
    /// An image that shows has its picture painted ahead of the frame that first draws it, while a window is open.
    void PaintAhead() const;

    Asset<Sprite> sprite;
    bool preserveAspect = true;
    float borderScale = 1;  ///< Borders also shrink by themselves when the rectangle is too small for them.
    Fill fill = Fill::None;
    float fillAmount = 1;
    float fillStart = 0;     ///< Where a radial fill starts, in degrees clockwise from the top.
    bool hideEmpty = false;  ///< Draws nothing while it has no sprite.
};
