#pragma once

#include <map>

#include "engine/math/color.h"
#include "ui/modifiers/ui_modifier_info_entity.h"
#include "ui/screens/inventory/inventory_modifiers_module.h"

class RectTransform;

namespace UI::Screens::InventoryScreen::ResourceModule {

/// One row of the inventory's bonuses: the total of a kind, and either its explanation or the share of each source.
class InventoryModifierItem : public Component {
public:
    void Initialize(const UIModifierEntity& entity);
    /// Hides the row until something is added.
    void Reset();
    /// Whether a modifier counts towards this row.
    bool Accepts(const UIModifierEntity& modifier) const;
    void AddModifier(float value, ModifierSourceType source);
    void Setup();
    void ToggleInfo(bool show);

    /// Its value is the total.
    const UIModifierEntity& Entity() const { return _entity.value(); }

    void Describe(Fields& fields) override;

private:
    /// Shows what one source contributes.
    struct Share {
        void Describe(Fields& fields);

        ModifierSourceType source = ModifierSourceType::Skin;
        Ref<SceneObject> valueParent;
        Ref<Text> valueText;
        Ref<RectTransform> titleRect;
    };

    void LayOutWithoutValue();
    void OnDescribed();
    void ShowShare(const Share& share, float sum) const;
    Color ColorOf(float amount) const { return _entity->Helps(amount) ? positiveColor : negativeColor; }

    Ref<Image> modifierIcon;
    Ref<Text> modifierValueText;
    Ref<Text> modifierLongDescriptionText;
    Color positiveColor, negativeColor;
    std::vector<Share> shares;

    std::optional<UIModifierEntity> _entity;
    std::map<ModifierSourceType, float> _modifiersPerSource;  ///< Percentages in percent.
    Shared<UIModifierInfoEntity> _info;
};

}  // namespace UI::Screens::InventoryScreen::ResourceModule
