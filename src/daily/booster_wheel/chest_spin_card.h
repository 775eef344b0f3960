#pragma once

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class RectTransform;
class Sprite;
class Text;

/// A card of a chest's spinning strip: a rarity background, a picture, a title and an amount. The popup that owns the
/// strip decides what each card shows; the card's own kind turns its reward into these.
class ChestSpinCard : public Component {
public:
    static constexpr float DefaultIconWidthHeight = 150;

    Ref<RectTransform> Rect() const { return rect; }
    Ref<RectTransform> ContentRect() const { return contentRect; }
    Ref<RectTransform> IconRect() const { return iconRect; }
    int Index() const { return _index; }

    /// The won card: `glow` takes the tier's colour over unscaled time while the card's content pops out.
    Routine Win(Ref<Image> glow, Color color);

    void Describe(Fields& fields) override;

protected:
    /// The card at `index` of its strip, at its own size.
    void Place(int index);
    /// The back of a card: `hidden` behind no picture and no texts.
    void ShowBack(const Asset<Sprite>& hidden);
    /// Nothing for no sprite: the picture shown before stays.
    void ShowIcon(const Asset<Sprite>& sprite, float size = DefaultIconWidthHeight);
    void HideIcon();
    bool ShowsIcon() const;

    Ref<Image> backgroundImage, iconImage;
    Ref<Text> infoText, titleText;

private:
    Ref<RectTransform> rect, contentRect, iconRect;
    int _index = 0;
};
