/*
 * Keeps the player's bonus in step with the card key and finish time held in the game save.
 * Initialize subscribes to the start and finish events and then settles the state found at load;
 * both paths end in ApplyBonus or RemoveBonus. These look the card up afresh from the saved key,
 * so no card is remembered here between calls.
 */
#include "daily/booster_wheel/player_booster_wheel_modifier.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/pawn_effects.h"
#include "characters/player/player.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"

namespace {

/// The card of the saved key, without looking at its time; none for golden tools and the skin.
Shared<BonusModifierEntity> SavedBonusCard() {
    const Asset<BonusModifierCardData>& table = AssetManager::Assets().bonusModifiersData;
    if (!table) return nullptr;
    Shared<BonusModifierEntity> card = table->GetModifierCard(SaveManager::I->Game()->BonusModifierKey());
    return card && card->IsPlayerBonus() ? card : nullptr;
}

// Must mirror ApplyBonus: an effect is removed by the effect itself, an attribute modifier by the
// card's key together with the modifier.
void TakeOff(Player& player, const BonusModifierEntity& card) {
    if (card.ModifyType == Data::ModifierType::Effect) {
        if (card.Effect) player.Effects()->Remove(card.Effect);
    } else {
        player.Attributes()->Remove(card.Key, card.AttributeModifier);
    }
}

}  // namespace

void PlayerBoosterWheelModifier::Initialize(Ref<Player> player) {
    _player = player;
    EventManager::Events.OnBonusModifierFinished.Add(this, &PlayerBoosterWheelModifier::RemoveBonus);
    EventManager::Events.OnBonusModifierStart.Add(this, &PlayerBoosterWheelModifier::ApplyBonus);
    CheckStateOnLoad();
}

void PlayerBoosterWheelModifier::CheckStateOnLoad() {
    const GameSave& game = *SaveManager::I->Game();
    if (game.BonusModifierKey().empty()) return;
    // The comparison is strict, so a card whose finish time equals the current time is still put
    // on.
    if (game.BonusModifierFinishTime() < BoosterWheelNow()) {
        RemoveBonus();
    } else {
        ApplyBonus();
    }
}

void PlayerBoosterWheelModifier::ApplyBonus() {
    const Shared<BonusModifierEntity> card = SavedBonusCard();
    if (!card || !_player) return;
    // Taking the bonus off first keeps it from stacking when load and a start event both apply the
    // same card.
    TakeOff(*_player, *card);
    if (card->ModifyType == Data::ModifierType::Effect) {
        if (card->Effect) _player->Effects()->Add(card->Effect);
    } else {
        _player->Attributes()->Add(card->Key, card->AttributeModifier);
    }
    // Comes last, so the refill happens with the bonus already in place.
    _player->Health()->SetFullHealth();
}

void PlayerBoosterWheelModifier::RemoveBonus() {
    // Looked up before the key is overwritten below, since the lookup reads that key. With no
    // player the card is still forgotten.
    const Shared<BonusModifierEntity> card = SavedBonusCard();
    if (!card) return;
    if (_player) TakeOff(*_player, *card);
    GameSave& game = *SaveManager::I->Game();
    game.SetBonusModifierKey("");
    game.Save(true);
}

void PlayerBoosterWheelModifier::Destoy() {
    EventManager::Events.OnBonusModifierFinished.Remove(this, &PlayerBoosterWheelModifier::RemoveBonus);
    EventManager::Events.OnBonusModifierStart.Remove(this, &PlayerBoosterWheelModifier::ApplyBonus);
}
