/*
 * Turns a pickup in the level into one of four outcomes. Collect asks LoadBonusModifyData for the
 * running card: a player bonus is lengthened, while golden tools or the skin have their saved
 * entry cleared. With no card running, a ready wheel queues its pop-up. During the cooldown the
 * pickup is only collected and not marked taken.
 */
#include "daily/booster_wheel/booster_wheel.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "daily/booster_wheel/bonus_modifier_button.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"

REGISTER_COMPONENT(BoosterWheel, DailyPickup);

bool BoosterWheel::FeatureEnabled() const {
    return Remotes::Config().boosterWheelEnabled != 0;
}

void BoosterWheel::Collect() {
    _collected = true;
    // A pickup reads the load-based server time, not the clock of the wheel itself.
    const std::int64_t now = GameManager::I->CurrentServerTime();
    GameSave& game = *SaveManager::I->Game();
    // This call may raise the finished event when the saved card's time is over, before the wheel
    // is checked below.
    const Shared<BonusModifierEntity> card = LoadBonusModifyData(game.BonusModifierKey(), now);
    if (card) {
        std::string label;
        if (!card->IsPlayerBonus()) {
            // Golden tools or the skin: the wheel is ready again at once, the golden tools keep their time.
            game.SetBonusModifierFinishTime(-1);
            game.SetBonusModifierKey("");
            game.Save(true);
        } else {
            const int extra = Remotes::Config().boosterWheelPickupAdditionalTime;
            // Added to the saved end, not to the present: an end of 1600 and 300 extra seconds
            // give 1900.
            game.SetBonusModifierFinishTime(game.BonusModifierFinishTime() + extra);
            label = Format("+{0}", extra);
            game.Save(true);
            EventManager::UI.OnBoosterWheelTimeExtended.Raise();
        }
        ShowLabel(label);
        MarkTaken();
        return;
    }
    if (BonusModifierButton::WheelReady(now)) {
        MarkTaken();
        const Ref<GameplayScreen> gameplay = GameUI::I->GetGameplayScreen<GameplayScreen>();
        // The button may be null when there is no gameplay screen; the pop-up is queued all the
        // same.
        BonusModifierButton::QueueSpinPopUp(gameplay ? gameplay->BonusModifierButton() : nullptr);
    }
}

void BoosterWheel::ShowLabel(const std::string& text) {
    // Without a level only the label is lost, as Collect has saved before this.
    if (!GetLevel()) return;
    const Ref<Transform> transform = GetTransform();
    GetLevel()->SpawnWorldPopup(
        text, transform->Position() + transform->Up(),
        {.rotation = CameraManager::I ? CameraManager::I->WorldCameraRotation() : transform->Rotation()});
}
