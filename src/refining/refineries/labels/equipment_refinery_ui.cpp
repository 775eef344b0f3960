/*
 * Shows the piece a refinery can make next and how much it adds to the one equipped.
 * UpdateSingleButton loads the product's data, sets the icon, calls the ShowCard of the tool or
 * armour label and fills the requirement texts. Once something is queued, both update methods
 * leave the card as it is, so it goes on showing the piece being made. Icons and stats arrive
 * through callbacks, and ShowStat hides a stat that brings no gain.
 */
#include "refining/refineries/labels/equipment_refinery_ui.h"

#include "characters/attributes/attribute_modifier.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"

using Pawns::Attributes::AttributeModifierType;
using Pawns::Attributes::AttributeUtils;

REGISTER_COMPONENT(ToolRefineryUI, RefineryUI);
REGISTER_COMPONENT(ArmorRefineryUI, RefineryUI);

namespace {

float Least(const std::vector<Pawns::Attributes::AttributeModifier>& modifiers, AttributeModifierType type) {
    // Modifiers hold a range, and the card compares the lower ends, so the gain is measured
    // between the guaranteed values.
    return AttributeUtils::GetValue(modifiers, type).min;
}

}  // namespace

void EquipmentRefineryUI::Describe(Fields& fields) {
    RefineryUI::Describe(fields);
    fields("statTexts", statTexts);
    fields("requirementTexts", requirementTexts);
}

void ToolRefineryUI::Describe(Fields& fields) {
    EquipmentRefineryUI::Describe(fields);
    // The icon is one field of the base class, but it is described under a different name for
    // tools than for armour, so the base class leaves it to each label.
    fields("toolIcon", icon);
}

void ArmorRefineryUI::Describe(Fields& fields) {
    EquipmentRefineryUI::Describe(fields);
    fields("armorIcon", icon);
}

void EquipmentRefineryUI::Initialize(Ref<Refinery> owner, Action<> onInitialized) {
    // The card takes the place of the general products text, which is hidden before the base class
    // sets itself up.
    productsText->SetActive(false);
    RefineryUI::Initialize(owner, onInitialized);
}

bool EquipmentRefineryUI::Queued() const {
    // A refinery whose core does not exist yet counts as having nothing queued.
    return GetRefinery()->Core() && GetRefinery()->Core()->AmountQueued() >= 1;
}

void EquipmentRefineryUI::UpdateProducts() {
    if (!Queued()) RefineryUI::UpdateProducts();
}

void EquipmentRefineryUI::UpdateSingleButton() {
    // Returns before the base class runs, so the button is left untouched along with the card.
    if (Queued()) return;
    RefineryUI::UpdateSingleButton();
    if (!product) return;
    AssetManager::Assets().GetProductData(
        product->productKey, {this, [this](Asset<ProductData> data) {
                                  if (!data) return;
                                  data->GetSprite({this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
                                  ShowCard(*data);
                                  FillRequirementSlots(requirementTexts);
                              }});
}

Ref<Text> EquipmentRefineryUI::StatText(std::size_t index) const {
    // An index past the end gives null, which ShowStat accepts, so a label may have fewer stat
    // texts than its card knows of.
    return index < statTexts.size() ? statTexts[index] : nullptr;
}

void EquipmentRefineryUI::ShowStat(Ref<Text> text, const char* key, float gain) const {
    if (!text) return;
    // Zero and negative gains hide the line. The text is switched on again for a positive one, as
    // the same line may have been hidden for an earlier product.
    text->SetActive(gain > 0);
    if (gain > 0) text->SetText(Localize(key) + " +" + MathExt::FormatNumber(gain, RoundingType::Down));
}

// A new tool with 8 health and 4 power against a held one with 5 and 6 gives 3 and -2: the health
// line reads +3 and the power line is hidden. With no tool of that type equipped, the full values
// are shown.
void ToolRefineryUI::ShowCard(const ProductData& product) {
    const Asset<ToolData> tool = product.toolData;
    if (!tool) {
        for (const Ref<Text>& stat : statTexts) stat->SetActive(false);
        return;
    }
    const float health = Least(tool->attributeModifiers, AttributeModifierType::Health);
    const float power = Least(tool->attributeModifiers, AttributeModifierType::Damage);
    // Shared by the three ways out below. The callback takes a copy of it, since this local is
    // gone when a later load answers.
    const auto show = [this](float healthGain, float powerGain) {
        ShowStat(StatText(0), "health", healthGain);
        ShowStat(StatText(1), "power", powerGain);
    };
    const std::optional<ItemSave::ToolSaveData> equipped = SaveManager::I->Items()->GetToolEquipped(tool->type);
    if (!equipped) return show(health, power);
    Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(
        tool->type, equipped->key, {this, [show, health, power](Asset<ToolData> held) {
                                        // If the held tool's data cannot be had, the new one is
                                        // shown as if nothing were equipped.
                                        if (!held) return show(health, power);
                                        show(health - Least(held->attributeModifiers, AttributeModifierType::Health),
                                             power - Least(held->attributeModifiers, AttributeModifierType::Damage));
                                    }});
}

// Works like the tool's card with health alone: 12 against a worn piece with 9 shows +3. With
// nothing worn, or no data for the worn piece, the whole 12 is shown.
void ArmorRefineryUI::ShowCard(const ProductData& product) {
    const Asset<ArmorData> armor = product.armorData;
    if (!armor) {
        if (const Ref<Text> stat = StatText(0)) stat->SetActive(false);
        return;
    }
    const float health = Least(armor->attributeModifiers, AttributeModifierType::Health);
    const std::optional<ItemSave::ArmorSaveData> worn = SaveManager::I->Items()->GetArmorEquipped(armor->type);
    if (!worn) return ShowStat(StatText(0), "health", health);
    Data::Repositories::ArmorsRepository::ArmorRepository::LoadArmorData(
        worn->key, {this, [this, health](Asset<ArmorData> held) {
                        const float gain =
                            held ? health - Least(held->attributeModifiers, AttributeModifierType::Health) : health;
                        ShowStat(StatText(0), "health", gain);
                    }});
}
