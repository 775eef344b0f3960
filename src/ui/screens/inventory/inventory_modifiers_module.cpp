/*
 * Gathers the player's bonuses from the character, the prestige and the booster wheel's card and
 * lists them in rows that are reused. Setup empties the rows, collects the modifiers again and
 * only then lets the rows describe themselves, because several modifiers may end up in one row.
 * The chosen sorting survives a new Setup, while the view of the separate sources is closed again.
 */
#include "ui/screens/inventory/inventory_modifiers_module.h"

#include "characters/config/character_data.h"
#include "characters/effects/effect_entity.h"
#include "characters/player/player.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/player_prestige.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "ui/screens/inventory/inventory_modifier_item.h"

namespace UI::Screens::InventoryScreen::ResourceModule {

REGISTER_COMPONENT(InventoryModifiersModule);

void InventoryModifiersModule::Describe(Fields& fields) {
    InventoryModule::Describe(fields);
    fields("infoButton", infoButton);
    fields("infoButtonImage", infoButtonImage);
    fields("infoButtonOpenedSprite", infoButtonOpenedSprite);
    fields("infoButtonClosedSprite", infoButtonClosedSprite);
    fields("modifierItemTemplate", modifierItemTemplate);
    fields("noModifierText", noModifierText);
    fields("sortingPanel", sortingPanel);
    fields("positiveSelectionBackground", positiveSelectionBackground);
    fields("negativeSelectionBackground", negativeSelectionBackground);
    fields.Method("ToggleInfoButton", &InventoryModifiersModule::ToggleInfoButton);
    fields.Method("SelectSorting", &InventoryModifiersModule::SelectSorting);
}

void InventoryModifiersModule::Initialize() {
    UIModifierInfoEntity::LoadRainbowResourceSprites();
}

void InventoryModifiersModule::Setup() {
    // Rows outlive a refresh, so without this step their totals would grow each time the tab is
    // selected.
    for (const auto& row : _modifierItems) row->Reset();
    CollectModifiers();
    for (const auto& row : _modifierItems) row->Setup();

    // Hidden rows stay in the list, so only active ones count. With 7 shown the list is fixed at
    // its top, with 8 it scrolls.
    const auto shown = std::ranges::count_if(_modifierItems, [](const auto& row) { return row->IsActive(); });
    AllowScrolling(shown >= MinItemCount);
    infoButton->SetActive(shown > 0);
    sortingPanel->SetActive(shown > 0);
    noModifierText->SetActive(shown == 0);
    ShowInfo(false);
    // This comes last because it also rebuilds the layout, which has to see the final set of
    // visible rows.
    SelectSorting(_positiveSorting);
}

void InventoryModifiersModule::CollectModifiers() {
    const Ref<Player> player = Player::Current();
    if (const auto& character = player->Character()) {
        for (const auto& modifier : character->attributeModifiers)
            Add(UIModifierEntity(modifier), ModifierSourceType::Skin);
        for (const auto& effect : character->effects) Add(UIModifierEntity(effect), ModifierSourceType::Skin);
    }
    if (const auto& prestige = player->Prestige()) {
        for (const auto& modifier : prestige->Attributes())
            Add(UIModifierEntity(modifier), ModifierSourceType::Prestige);
        for (const auto& effect : prestige->Effects()) Add(UIModifierEntity(*effect), ModifierSourceType::Prestige);
    }
    const Asset<BonusModifierCardData>& wheel = AssetManager::Assets().bonusModifiersData;
    // Without wheel data the card stays null and the wheel adds nothing.
    const auto card = wheel ? wheel->GetModifierCard(SaveManager::I->Game()->BonusModifierKey()) : nullptr;
    if (card && card->IsPlayerBonus()) {
        if (card->ModifyType == Data::ModifierType::Effect) {
            if (card->Effect) Add(UIModifierEntity(*card->Effect), ModifierSourceType::BoosterWheel);
        } else {
            Add(UIModifierEntity(card->AttributeModifier), ModifierSourceType::BoosterWheel);
        }
    }
}

// A row that Reset has hidden can accept a modifier too, so rows are reused across refreshes
// before a new one is made. The first match wins.
void InventoryModifiersModule::Add(const UIModifierEntity& modifier, ModifierSourceType source) {
    const auto found = std::ranges::find_if(_modifierItems, [&](const auto& row) { return row->Accepts(modifier); });
    const Ref<InventoryModifierItem> row = found == _modifierItems.end() ? CreateRow(modifier) : *found;
    row->AddModifier(modifier.value, source);
}

Ref<InventoryModifierItem> InventoryModifiersModule::CreateRow(const UIModifierEntity& modifier) {
    const Ref<InventoryModifierItem> row = Instantiate<InventoryModifierItem>(modifierItemTemplate, ListContent());
    const std::string kind = modifier.effect ? modifier.effect->Type() : modifier.Id();
    row->GetObject()->SetName(Format("InventoryModifierItem_{0}_{1}", kind, modifier.valueType));
    // Accepts and AddModifier read the entity that this sets, so it has to happen before the row
    // is searched or added to.
    row->Initialize(modifier);
    _modifierItems.push_back(row);
    return row;
}

void InventoryModifiersModule::ShowInfo(bool show) {
    _infoToggled = show;
    for (const auto& row : _modifierItems) row->ToggleInfo(show);
    infoButtonImage->SetSprite(show ? infoButtonOpenedSprite : infoButtonClosedSprite);
}

void InventoryModifiersModule::SelectSorting(bool positive) {
    _positiveSorting = positive;
    positiveSelectionBackground->SetEnabled(positive);
    negativeSelectionBackground->SetEnabled(!positive);

    std::vector<Ref<InventoryModifierItem>> rows = _modifierItems;
    // With std::greater the larger pair comes first: true precedes false, so the rows that match
    // the chosen sign lead, and inside each group the formatted value descends. Equal rows keep
    // their order of creation, because the sort is stable and works on a copy of _modifierItems.
    std::ranges::stable_sort(rows, std::greater{}, [positive](const auto& row) {
        return std::pair(row->Entity().IsPositiveModifier() == positive, row->Entity().FormattedValue());
    });
    // Moving each row to the end in turn leaves the siblings in sorted order, whatever their order
    // was before.
    for (const auto& row : rows) row->GetTransform()->SetAsLastSibling();
    RebuildLayouts();
}

}  // namespace UI::Screens::InventoryScreen::ResourceModule
