/*
 * Keeps the timed buff named in the season save applied to the player and removes it when the
 * server time passes its end. CheckState decides between ApplyBonus and RemoveBonus, at Initialize
 * and on each buff start event; ApplyBonus starts Countdown, which ends in FinishBonus. Initialize
 * subscribes to that event, so Teardown has to run before the object goes away.
 */
#include "season_events/manager/season_event_player_modifier.h"
#include "persistence/stored_values.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/pawn_effects.h"
#include "characters/player/player.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_shop_manager.h"
#include "season_events/season_event_time_format.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

SeasonEventPlayerModifier::~SeasonEventPlayerModifier() = default;

void SeasonEventPlayerModifier::Initialize() {
    _seasonSave = SaveManager::I->GetSeasonEventSave();
    _player = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
    EventManager::Events.OnSeasonEventBuffStart.Add(this, &SeasonEventPlayerModifier::CheckState);
    CheckState();
}

void SeasonEventPlayerModifier::Teardown() {
    _timerProcess.Kill();
    EventManager::Events.OnSeasonEventBuffStart.Remove(this, &SeasonEventPlayerModifier::CheckState);
}

const EventShopItem* SeasonEventPlayerModifier::CurrentItem() const {
    if (!_seasonSave || _seasonSave->BuffKey().empty()) return nullptr;
    return _manager.ShopManager().GetShopItem(_seasonSave->BuffKey());
}

void SeasonEventPlayerModifier::CheckState() {
    if (!_seasonSave) return;
    // An end equal to the current time still applies; Countdown then starts at 0, skips its loop
    // and finishes the buff.
    if (!_seasonSave->BuffKey().empty() && _seasonSave->BuffEpochFinish() >= GameManager::I->ServerEpochTime()) {
        ApplyBonus();
    } else {
        RemoveBonus();
    }
}

void SeasonEventPlayerModifier::TakeOff(const EventShopItem& item) {
    if (!_player) return;
    if (item.type == SeasonEventRewardType::Attribute) {
        _player->Attributes()->Remove(item.ItemKey(), item.attribute);
    } else if (item.type == SeasonEventRewardType::Effect && item.effect) {
        _player->Effects()->Remove(item.effect);
    }
}

void SeasonEventPlayerModifier::ApplyBonus() {
    const EventShopItem* item = CurrentItem();
    if (!item || !_player) return;
    // Off and on again, so that applying twice never stacks.
    TakeOff(*item);
    if (item->type == SeasonEventRewardType::Attribute) {
        _player->Attributes()->Add(item->ItemKey(), item->attribute);
    } else if (item->type == SeasonEventRewardType::Effect && item->effect) {
        _player->Effects()->Add(item->effect);
    }
    // Follows the bonus, so that health is filled with the buff already in effect.
    _player->Health()->SetFullHealth();
    _applied = true;
    _timerProcess.Run(Countdown());
}

// Stops the timer first; Countdown calls FinishBonus directly instead, because by then it is the
// running timer itself.
void SeasonEventPlayerModifier::RemoveBonus() {
    _timerProcess.Kill();
    FinishBonus();
}

void SeasonEventPlayerModifier::FinishBonus() {
    const EventShopItem* item = CurrentItem();
    if (!item) return;
    // Must precede clearing the key, since CurrentItem finds the item through it. Without a player
    // nothing is taken off, but the key is still cleared.
    TakeOff(*item);
    _applied = false;
    _seasonSave->SetBuffKey("");
    _seasonSave->Save(true);
    EventManager::Events.OnSeasonEventBuffFinished.Raise();
}

Routine SeasonEventPlayerModifier::Countdown() {
    _timerValue = Saturate(_seasonSave->BuffEpochFinish() - GameManager::I->ServerEpochTime());
    while (_timerValue >= 1) {
        // Offline the server's time is 0, and what is left would read as the time since 1970: no time is shown until
        // the server's time comes again.
        _timeText = ServerTimeKnown() ? SeasonEventTimeFormat::Duration(_timerValue) : "";
        co_yield Wait::NextFrame();
        // Recomputed from the saved end each frame, not counted down, so a changed end or
        // corrected clock takes effect at once. With the end at 1000, time 940 leaves 60 and time
        // 1000 leaves 0, which ends the loop. Offline, the time of 0 leaves 1000, so the buff
        // keeps running.
        _timerValue = std::max(0, Saturate(_seasonSave->BuffEpochFinish() - GameManager::I->ServerEpochTime()));
    }
    FinishBonus();
}
