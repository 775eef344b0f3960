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

REGISTER_COMPONENT(BoosterWheel);

void BoosterWheel::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("onComplete", onComplete);
    fields("onCompleted", onCompleted);
}

void BoosterWheel::Initialize(Ref<Level> level, Action<> onInitialized) {
    _collected = SaveManager::I->CurrentLevel()->GetPickupSaveData(elementIndex)->completed;
    if (_collected) {
        SetLevel(level);
        RaiseGuarded(onCompleted, "Pickup's OnCompleted");
        GetObject()->SetActive(false);
        LevelElement::Initialize(level, onInitialized);
        return;
    }
    LevelElement::Initialize(level, onInitialized);
    if (Remotes::Config().boosterWheelEnabled == 0) GetObject()->SetActive(false);
}

void BoosterWheel::OnActivated() {
    LevelElement::OnActivated();
    if (Initialized() && _collected) GetObject()->SetActive(false);
}

void BoosterWheel::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!_collected && pawn && pawn.Is<Player>()) ExecutePickup(pawn);
}

void BoosterWheel::ExecutePickup(Ref<Pawn> pawn) {
    if (!GameManager::I->InternetIsOn()) return;
    Collect();
    RaiseGuarded(onComplete, "Pickup's OnComplete");
    RaiseGuarded(onCompleted, "Pickup's OnCompleted");
}

int BoosterWheel::LoadBasedNow() {
    return GameManager::I->CurrentServerTime();
}

void BoosterWheel::Collect() {
    _collected = true;
    const int now = LoadBasedNow();
    GameSave& game = *SaveManager::I->Game();
    LevelSave& level = *SaveManager::I->CurrentLevel();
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
            game.SetBonusModifierFinishTime(game.BonusModifierFinishTime() + extra);
            label = Format("+{0}", extra);
            game.Save(true);
            EventManager::UI.OnBoosterWheelTimeExtended.Raise();
        }
        ShowLabel(label);
        level.SetPickupSaveData(elementIndex, true, 0);
        return;
    }
    if (BonusModifierButton::WheelReady(now)) {
        level.SetPickupSaveData(elementIndex, true, 0);
        const Ref<GameplayScreen> gameplay = GameUI::I->GetGameplayScreen<GameplayScreen>();
        BonusModifierButton::QueueSpinPopUp(gameplay ? gameplay->BonusModifierButton() : nullptr);
    }
}

void BoosterWheel::ShowLabel(const std::string& text) {
    if (!GetLevel()) return;
    const Ref<Transform> transform = GetTransform();
    GetLevel()->SpawnWorldPopup(
        text, transform->Position() + transform->Up(),
        {.rotation = CameraManager::I ? CameraManager::I->WorldCameraRotation() : transform->Rotation()});
}
