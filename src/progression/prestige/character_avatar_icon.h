#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/ui_component.h"
#include "ui/orientation/rect_transform_data.h"

class CharacterData;
class Image;
class Sprite;

/// The player's face in the HUD and the pause screen, placed as the worn character says.
class CharacterAvatarIcon : public UiComponent {
public:
    /// Without a character, the default face and placement.
    void Setup(const Asset<CharacterData>& character);
    RectTransformData GetRectTransformData() const;
    void SetupSprite(const Asset<Sprite>& sprite);
    void SetupRectTransform(const RectTransformData& data);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Ref<Image> image;
    Ref<RectTransform> rectTransform;

    Asset<Sprite> _defaultSprite;
    RectTransformData _defaultRectTransformData;
};
