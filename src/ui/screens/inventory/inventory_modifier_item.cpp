/*
 * Adds up the modifiers of one kind in a row and shows either their explanation or what each
 * source contributes. Initialize must come first, since Reset, Accepts and AddModifier read
 * _entity. A refresh then runs in a fixed order: Reset, AddModifier for the modifiers that the row
 * accepts, and Setup, which hands the finished total to a UIModifierInfoEntity and colours the
 * texts in its callback.
 */
#include "ui/screens/inventory/inventory_modifier_item.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/widgets/labels.h"

namespace UI::Screens::InventoryScreen::ResourceModule {

REGISTER_COMPONENT(InventoryModifierItem);

using namespace EffectRecords;

namespace {

constexpr float LONE_ICON_SCALE = 1.3f;

void CentreVertically(RectTransform& rect) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
}

}  // namespace

void InventoryModifierItem::Share::Describe(Fields& fields) {
    fields("source", source);
    fields("valueParent", valueParent);
    fields("valueText", valueText);
    fields("titleRect", titleRect);
}

void InventoryModifierItem::Describe(Fields& fields) {
    fields("modifierIcon", modifierIcon);
    fields("modifierValueText", modifierValueText);
    fields("modifierLongDescriptionText", modifierLongDescriptionText);
    fields("positiveColor", positiveColor);
    fields("negativeColor", negativeColor);
    fields("shares", shares);
}

void InventoryModifierItem::Initialize(const UIModifierEntity& entity) {
    _entity = entity;
    // The first modifier is added through AddModifier like the others, so keeping its value here
    // would count it twice.
    _entity->value = 0;
    const auto& effect = entity.effect;
    if (effect.Is<ImmunityEffectRecord>() || effect.Is<PacifistEffectRecord>() || effect.Is<SecondLifeEffectRecord>())
        LayOutWithoutValue();
}

void InventoryModifierItem::LayOutWithoutValue() {
    const Ref<RectTransform> icon = RectOf(modifierIcon);
    // The size is scaled in place, so a second call on the same row would enlarge the icon to 1.69
    // times its size.
    icon->SetSizeDelta(icon->SizeDelta() * LONE_ICON_SCALE);
    CentreVertically(*icon);
    modifierValueText->SetActive(false);
    for (const Share& share : shares) {
        CentreVertically(*share.titleRect);
        if (share.source == ModifierSourceType::Skin || share.source == ModifierSourceType::Prestige)
            share.valueText->SetActive(false);
    }
}

void InventoryModifierItem::Reset() {
    SetActive(false);
    _entity->value = 0;
    _modifiersPerSource.clear();
}

bool InventoryModifierItem::Accepts(const UIModifierEntity& modifier) const {
    if (modifier.valueType != _entity->valueType || modifier.Id() != _entity->Id()) return false;
    // Two immunities of one kind do not add up: each needs a row that is not yet taken.
    if (modifier.effect.Is<ImmunityEffectRecord>()) return _modifiersPerSource.empty();
    return modifier.RelatedResource() == _entity->RelatedResource();
}

void InventoryModifierItem::AddModifier(float value, ModifierSourceType source) {
    SetActive(true);
    _entity->value += value;
    // For a percentage, a value of 0.15 adds 0.15 to the total but 15 to the share of its source.
    // The entry starts at zero on first use.
    _modifiersPerSource[source] += _entity->IsPercentageValue() ? value * 100 : value;
}

void InventoryModifierItem::Setup() {
    if (!IsActive()) return;
    modifierLongDescriptionText->SetText("");
    _info = MakeShared<UIModifierInfoEntity>(*_entity);
    _info->Show({{modifierValueText}, {modifierLongDescriptionText}, {modifierIcon}},
                {this, &InventoryModifierItem::OnDescribed});
}

void InventoryModifierItem::OnDescribed() {
    modifierValueText->SetColor(ColorOf(_entity->value));
    if (_entity->IsModifierResourceRelated()) Icons::Load(modifierIcon, _entity->RelatedResource());
    for (const Share& share : shares) {
        const auto sum = _modifiersPerSource.find(share.source);
        ShowShare(share, sum == _modifiersPerSource.end() ? 0 : sum->second);
    }
}

void InventoryModifierItem::ShowShare(const Share& share, float sum) const {
    // A source without an entry arrives here as 0 and leaves its text empty. A percentage sum of
    // 15 reads "+15%", while a flat -5 brings its own minus sign and reads "-5".
    if (sum == 0) return share.valueText->SetText("");
    share.valueText->SetText(Format("{0}{1}{2}", sum > 0 ? "+" : "", sum, _entity->IsPercentageValue() ? "%" : ""));
    share.valueText->SetColor(ColorOf(sum));
}

void InventoryModifierItem::ToggleInfo(bool show) {
    // The test is for an entry, not for a sum, so a source whose amounts cancel out still shows
    // its block, with an empty text.
    for (const Share& share : shares) share.valueParent->SetActive(show && _modifiersPerSource.contains(share.source));
    modifierLongDescriptionText->SetActive(!show);
}

}  // namespace UI::Screens::InventoryScreen::ResourceModule
