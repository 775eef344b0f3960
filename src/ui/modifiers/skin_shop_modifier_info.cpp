/*
 * Fills a two-sided panel for one modifier and turns it over. SetData resets the panel and hands
 * its value, description and icon slots to a UIModifierInfoEntity; when that calls back, overrides
 * are applied for the kinds that need a different look. Flip and Close change the flag and set an
 * animator trigger, and UpdateInfo swaps the sides when the animation reports the "Flipped" event.
 * The flag therefore runs ahead of what is visible.
 */
#include "ui/modifiers/skin_shop_modifier_info.h"

#include "characters/effects/effect_records.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "platform/texts/texts.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/modifiers/ui_modifier_info_entity.h"
#include "ui/widgets/labels.h"

namespace UI::Screens::CharacterScreen {

REGISTER_COMPONENT(SkinShopModifierInfo);

using namespace EffectRecords;

namespace {

constexpr char FLIPPED[] = "Flipped";
constexpr char SECOND_LIFE_VALUE[] = "+1";

}  // namespace

void SkinShopModifierInfo::Describe(Fields& fields) {
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("titleContent", titleContent);
    fields("descriptionTitle", descriptionTitle);
    fields("titles", titles);
    fields("titleText", titleText);
    fields.Optional("secondTitleText", secondTitleText);
    fields("titleValue", titleValue);
    fields("descriptionValue", descriptionValue);
    fields("descriptionText", descriptionText);
    fields("titleIcon", titleIcon);
    fields("descriptionIcon", descriptionIcon);
    fields("infoImage", infoImage);
    fields("infoIcon", infoIcon);
    fields("closeIcon", closeIcon);
    fields("positiveValueColor", positiveValueColor);
    fields("negativeValueColor", negativeValueColor);
    fields("titleSizeDeltaY", titleSizeDeltaY);
    fields("titleAnchoredPositionY", titleAnchoredPositionY);
    fields("initialTitleSizeDeltaY", initialTitleSizeDeltaY);
    fields("initialTitleAnchoredPositionY", initialTitleAnchoredPositionY);
    fields.Inspect("descriptionShown", _descriptionShown);
    fields.Method("Flip", &SkinShopModifierInfo::Flip);
}

void SkinShopModifierInfo::OnCreated() {
    // The name must match the event in the animation, or the sides are not swapped during a flip.
    animatorEventHandler->AddCustomEvent(FLIPPED, {this, &SkinShopModifierInfo::UpdateInfo});
}

// Panels are reused, so everything that an earlier modifier may have changed is put back here:
// side, value visibility, colour and title layout. Without a record the title is empty.
void SkinShopModifierInfo::SetData(const Asset<Data::ModifierInfoRecord>& record, const UIModifierEntity& modifier) {
    _base = modifier;
    if (GetObject()->ActiveInHierarchy()) animator->SetTrigger("Reset");
    _descriptionShown = false;
    const std::string title = record ? Localize(record->title) : std::string();
    titleText->SetText(title);
    if (secondTitleText) secondTitleText->SetText(title);
    titleValue->SetActive(true);
    descriptionValue->SetActive(true);
    // A first choice by sign, in which zero takes the negative colour; the overrides may replace
    // it.
    SetValueColor(modifier.value > 0);
    SetTitleLayout(initialTitleSizeDeltaY, initialTitleAnchoredPositionY);
    _writer = std::make_shared<UIModifierInfoEntity>(modifier);
    _writer->Show({.values = {titleValue, descriptionValue},
                   .descriptions = {descriptionText},
                   .icons = {titleIcon, descriptionIcon}},
                  {this, [this] {
                       // The overrides have to wait for this callback, because they replace texts
                       // and icons that the writer fills in.
                       infoImage->SetSprite(infoIcon);
                       ApplyValueFieldOverrides();
                       UpdateInfo();
                   }});
}

// Needs the modifier that SetData stores in _base. Kinds not named here keep what the writer and
// SetData gave them.
void SkinShopModifierInfo::ApplyValueFieldOverrides() {
    const UIModifierEntity& modifier = *_base;
    if (modifier.attribute) {
        // A smaller aggro range is the better one, so the colours are turned round: -2 is shown as
        // positive and 2 as negative.
        if (modifier.IsAttributeOfType(Pawns::Attributes::AttributeModifierType::AggroRange))
            SetValueColor(modifier.value < 0);
        return;
    }
    const Asset<EffectRecord>& effect = modifier.effect;
    if (effect.Is<BountyEffectRecord>() || effect.Is<GatherIncreaseEffectRecord>()) {
        Icons::Load(titleIcon, modifier.RelatedResource());
        Icons::Load(descriptionIcon, modifier.RelatedResource());
    } else if (effect.Is<SecondLifeEffectRecord>()) {
        // A second life shows this fixed text in the positive colour, whatever value the effect
        // carries.
        titleValue->SetText(SECOND_LIFE_VALUE);
        descriptionValue->SetText(SECOND_LIFE_VALUE);
        SetValueColor(true);
    } else if (effect.Is<ImmunityEffectRecord>() || effect.Is<PacifistEffectRecord>()) {
        // These effects have no number to show, so the values are hidden and the titles take the
        // layout meant for that.
        SetTitleLayout(titleSizeDeltaY, titleAnchoredPositionY);
        titleValue->SetActive(false);
        descriptionValue->SetActive(false);
    }
}

void SkinShopModifierInfo::SetValueColor(bool positive) {
    const Color color = positive ? positiveValueColor : negativeValueColor;
    titleValue->SetColor(color);
    descriptionValue->SetColor(color);
}

void SkinShopModifierInfo::SetTitleLayout(float height, float y) {
    for (const Ref<RectTransform>& rect : titles) {
        // Axis 1 is the height; the width and the horizontal position stay as they are.
        rect->SetSizeAlong(1, height);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

void SkinShopModifierInfo::Flip() {
    if (_descriptionShown) {
        _descriptionShown = false;
        animator->SetTrigger("Close");
        return;
    }
    // Raised while the flag is still false, so a listener that calls Close on every panel closes
    // the others and passes over this one.
    _onOpen.Raise();
    _descriptionShown = true;
    animator->SetTrigger("Open");
}

void SkinShopModifierInfo::Close() {
    // Without this test a closed panel would be sent a "Close" trigger.
    if (!_descriptionShown) return;
    _descriptionShown = false;
    animator->SetTrigger("Close");
}

// Reads the flag at the moment of the call, so after two quick flips it shows the side chosen
// last.
void SkinShopModifierInfo::UpdateInfo() {
    titleContent->SetActive(!_descriptionShown);
    descriptionTitle->SetActive(_descriptionShown);
    infoImage->SetSprite(_descriptionShown ? closeIcon : infoIcon);
    descriptionText->SetEnabled(_descriptionShown);
}

}  // namespace UI::Screens::CharacterScreen
