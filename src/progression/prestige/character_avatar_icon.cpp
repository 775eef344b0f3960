/*
 * Shows a character's face with the placement that character asks for, and can return to the look
 * the icon was laid out with. OnCreated records that look, so it has to run before the first Setup
 * replaces it.
 */
#include "progression/prestige/character_avatar_icon.h"

#include "characters/config/character_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(CharacterAvatarIcon);

void CharacterAvatarIcon::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("image", image);
    fields("rectTransform", rectTransform);
}

void CharacterAvatarIcon::OnCreated() {
    UiComponent::OnCreated();
    if (image) _defaultSprite = image->GetSprite();
    _defaultRectTransformData = GetRectTransformData();
}

// The fallback depends on the character alone: one that is present but has no sprite set passes
// its empty sprite on, not the default face.
void CharacterAvatarIcon::Setup(const Asset<CharacterData>& character) {
    SetupSprite(character ? character->characterSprite : _defaultSprite);
    SetupRectTransform(character ? character->avatarIconRectTransformData : _defaultRectTransformData);
}

RectTransformData CharacterAvatarIcon::GetRectTransformData() const {
    // Without a rect transform the placement is zeros; SetupRectTransform then skips applying it
    // for the same reason.
    if (!rectTransform) return {{}, {}, {}, {}, {}, {}};
    return {rectTransform->AnchoredPosition(), rectTransform->AnchorMin(),
            rectTransform->AnchorMax(),        rectTransform->Pivot(),
            rectTransform->SizeDelta(),        rectTransform->LocalEulerAngles()};
}

void CharacterAvatarIcon::SetupSprite(const Asset<Sprite>& sprite) {
    if (image) image->SetSprite(sprite);
}

// Takes the same six values that GetRectTransformData reads, so a recorded placement can be put
// back whole.
void CharacterAvatarIcon::SetupRectTransform(const RectTransformData& data) {
    if (!rectTransform) return;
    rectTransform->SetAnchoredPosition(data.anchoredPosition);
    rectTransform->SetAnchorMin(data.anchorsMin);
    rectTransform->SetAnchorMax(data.anchorsMax);
    rectTransform->SetPivot(data.pivot);
    rectTransform->SetSizeDelta(data.sizeDelta);
    rectTransform->SetLocalEulerAngles(data.eulerAngles);
}
