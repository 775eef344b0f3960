/*
 * Shows the tool, armour piece or pet of one equipment slot on a card with two faces. Setup clears
 * the card, reads the equipped item and calls ShowFace, which sets the look from _itemEquipped and
 * _flipped. A tap only starts the flip animation; the event inside it calls OnFlip, which changes
 * the face. A pet arrives through a callback, which has to draw the card once more.
 */
#include "ui/screens/inventory/inventory_player_item.h"

#include "characters/equipment/armor.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/player_inventory.h"
#include "characters/pets/pet_records.h"
#include "characters/pets/pet_repository.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/screens/inventory/inventory_screen.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(InventoryPlayerItem);

using Pawns::Attributes::AttributeModifierType;
using Pawns::Attributes::AttributeUtils;

namespace {

// Both Validate and Initialize use this name, and the flip animation has to raise its event under
// it.
constexpr char FLIPPED_EVENT[] = "Flipped";

std::string Stat(const char* spriteKey, const char* gap, float value) {
    return Labels::SpriteTag(spriteKey) + gap + MathExt::GetNumberWithSuffix(value);
}

}  // namespace

void InventoryPlayerItem::Describe(Fields& fields) {
    fields("itemType", itemType);
    fields("background", background);
    fields("inactiveBackground", inactiveBackground);
    fields("defaultBackground", defaultBackground);
    fields("flippedBackground", flippedBackground);
    fields("inactiveTextColor", inactiveTextColor);
    fields("activeTextColor", activeTextColor);
    fields("activeIcon", activeIcon);
    fields("inactiveIcon", inactiveIcon);
    fields("titleText", titleText);
    fields("levelText", levelText);
    fields("descriptionText", descriptionText);
    fields("animatorEventHandler", animatorEventHandler);
    fields.Method("SelectButton", &InventoryPlayerItem::SelectButton);
}

// Without the event, the animation would play but the face would never change.
void InventoryPlayerItem::Validate(std::vector<std::string>& problems) {
    animatorEventHandler->GetAnimator()->RequireEvents({FLIPPED_EVENT}, problems);
}

// A result of ToolType::None also serves as the test for a slot that holds no tool.
ToolType InventoryPlayerItem::GetToolType() const {
    switch (itemType) {
        case ItemType::Sword: return ToolType::Sword;
        case ItemType::Pickaxe: return ToolType::Pickaxe;
        case ItemType::Axe: return ToolType::Axe;
        default: return ToolType::None;
    }
}

ArmorType InventoryPlayerItem::GetArmorType() const {
    switch (itemType) {
        case ItemType::Helmet: return ArmorType::Helmet;
        case ItemType::Chest: return ArmorType::Chestplate;
        default: return ArmorType::None;
    }
}

void InventoryPlayerItem::Initialize() {
    // With the universal tool on, only the tool card whose type number equals universalToolType
    // stays active. Armour and pet cards are left as they are.
    if (Remotes::Config().useUniversalTool == 1 && GetToolType() != ToolType::None) {
        SetActive(static_cast<int>(GetToolType()) == Remotes::Config().universalToolType);
    }
    if (itemType == ItemType::Pet) EventManager::Events.OnCurrentPetChanged.Add(this, &InventoryPlayerItem::Setup);
    animatorEventHandler->AddCustomEvent(FLIPPED_EVENT, {this, &InventoryPlayerItem::OnFlip});
    AssetManager::LoadSpriteAsset(InventoryScreen::DamageSpriteAssetPath);
    AssetManager::LoadSpriteAsset(InventoryScreen::HealthSpriteAssetPath);
}

void InventoryPlayerItem::Setup() {
    // Cleared up front, because the setters below return early when nothing is equipped and then
    // leave the card in its inactive look.
    _itemEquipped = false;
    _flipped = false;
    levelText->SetText("");
    descriptionText->SetText("");
    if (itemType == ItemType::Pet) {
        SetPet();
    } else if (GetToolType() != ToolType::None) {
        SetToolByType(GetToolType());
    } else {
        SetArmorByType(GetArmorType());
    }
    // For a pet that is still loading this draws the inactive card, until the callback in SetPet
    // draws it again.
    ShowFace();
}

void InventoryPlayerItem::SetToolByType(ToolType toolType) {
    // The title is set before the check, so that an empty slot still names what belongs in it.
    titleText->SetKey(EnumName(toolType));
    const Ref<Tool> tool = PlayerInventory::Current()->OwnedTool(toolType);
    if (!tool) return;
    const auto& entity = *tool->Entity();
    const float damage = AttributeUtils::GetValue(entity.attributeModifiers, AttributeModifierType::Damage).min;
    const float health = AttributeUtils::GetValue(entity.attributeModifiers, AttributeModifierType::Health).min;
    std::string description = Stat(InventoryScreen::DamageSpriteKey, " ", damage);
    // A tool shows its damage in any case, but health only if it is above zero, on a second line.
    if (health > 0) description += "<br>" + Stat(InventoryScreen::HealthSpriteKey, " ", health);
    ShowEquipment(entity.spriteReference, entity.level, description);
}

void InventoryPlayerItem::SetArmorByType(ArmorType armorType) {
    titleText->SetKey(EnumName(armorType));
    const Ref<Armor> armor = PlayerInventory::Current()->WornArmor(armorType);
    if (!armor) return;
    const auto& entity = *armor->Entity();
    const float health = AttributeUtils::GetValue(entity.attributeModifiers, AttributeModifierType::Health).min;
    // Unlike a tool's, the health of armour is shown even at zero.
    ShowEquipment(entity.spriteReference, entity.level, Stat(InventoryScreen::HealthSpriteKey, "  ", health));
}

void InventoryPlayerItem::SetPet() {
    titleText->SetKey("pet");
    if (!SaveManager::I->GetPetSave()->IsPetEquipped()) return;
    const auto onEntity = [this](Shared<Data::Repositories::PetsRepository::PetEntity> entity) {
        if (!entity) return;
        activeIcon->SetSprite(entity->GetSprite());
        _itemEquipped = true;
        ShowFace();
    };
    AssetManager::Repositories().pet->Get(SaveManager::I->GetPetSave()->CurrentPetId(), {this, onEntity});
}

void InventoryPlayerItem::ShowEquipment(const AssetReference& sprite, int level, const std::string& description) {
    Icons::Load(activeIcon, sprite);
    // Levels count from zero, so level 0 is shown as 1.
    levelText->SetText(Format("{0}{1}", Localize("lvl"), level + 1));
    descriptionText->SetText(description);
    _itemEquipped = true;
}

void InventoryPlayerItem::OnFlip() {
    _flipped = !_flipped;
    ShowFace();
}

void InventoryPlayerItem::ShowFace() {
    const Asset<Sprite>& face = _flipped ? flippedBackground : defaultBackground;
    // The flip matters only for an equipped item; an empty slot keeps its inactive background.
    background->SetSprite(_itemEquipped ? face : inactiveBackground);
    titleText->SetColor(_itemEquipped ? activeTextColor : inactiveTextColor);
    // The front shows the icon and the level, the back shows the description, and the title stays
    // on both.
    activeIcon->SetActive(_itemEquipped && !_flipped);
    inactiveIcon->SetActive(!_itemEquipped);
    levelText->SetActive(!_flipped);
    descriptionText->SetActive(_flipped);
}

void InventoryPlayerItem::SelectButton() {
    // An empty slot has nothing on its back, and a pet has neither level nor description, so
    // neither of them flips.
    if (!_itemEquipped || itemType == ItemType::Pet) return;
    animatorEventHandler->GetAnimator()->SetTrigger(AnimHash::FLIP);
    // Runs at each tap on an equipped tool, also when the tap turns the card back to its front.
    if (GetToolType() != ToolType::None) GameUI::I->GetInventoryScreen()->SetPreviewTool(GetToolType());
}
