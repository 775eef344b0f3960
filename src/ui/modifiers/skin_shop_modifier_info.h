#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/scene_event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "ui/modifiers/ui_modifier_entity.h"

class Animator;
class AnimatorEventHandler;
class Image;
class RectTransform;
class Sprite;
class Text;
namespace Data {
class ModifierInfoRecord;
}
namespace UI {
class UIModifierInfoEntity;
}

namespace UI::Screens::CharacterScreen {

/// One attribute modifier or effect of a skin: its title and signed value on the front, its description on the back,
/// reached by a flip. The skin shop and the special offer of a skin pool these panels.
class SkinShopModifierInfo : public Component {
public:
    void SetData(const Asset<Data::ModifierInfoRecord>& record, const UIModifierEntity& modifier);
    /// Opens or closes the description.
    void Flip();
    /// Closes the description if it is open.
    void Close();
    bool DescriptionShown() const { return _descriptionShown; }
    /// Raised when the description starts to open, before the panel turns.
    SceneEvent<>& OnOpen() { return _onOpen; }
    const std::optional<UIModifierEntity>& Base() const { return _base; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ApplyValueFieldOverrides();
    void SetValueColor(bool positive);
    void SetTitleLayout(float height, float y);
    void UpdateInfo();

    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<SceneObject> titleContent;
    Ref<SceneObject> descriptionTitle;
    std::vector<Ref<RectTransform>> titles;
    Ref<Text> titleText;
    Ref<Text> secondTitleText;  ///< Optional.
    Ref<Text> titleValue;
    Ref<Text> descriptionValue;
    Ref<Text> descriptionText;
    Ref<Image> titleIcon;
    Ref<Image> descriptionIcon;
    Ref<Image> infoImage;
    Asset<Sprite> infoIcon, closeIcon;
    Color positiveValueColor{0.18f, 0.6f, 0.15f, 1};
    Color negativeValueColor{0.86f, 0.25f, 0.27f, 1};
    float titleSizeDeltaY = 0, titleAnchoredPositionY = 0;  ///< Of a modifier without a value.
    float initialTitleSizeDeltaY = 0, initialTitleAnchoredPositionY = 0;

    std::optional<UIModifierEntity> _base;
    std::shared_ptr<UIModifierInfoEntity> _writer;
    bool _descriptionShown = false;
    SceneEvent<> _onOpen;
};

}  // namespace UI::Screens::CharacterScreen
