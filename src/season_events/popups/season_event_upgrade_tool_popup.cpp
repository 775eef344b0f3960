/*
 * Lets the player pick one of several tool cards and raises that tool by a level as a pass reward.
 * The popup sets up its cards at each opening; a card asks its helper for the level and the next
 * tool's picture, both delivered by callback, and becomes selectable once the level proves to be
 * below the planet's cap. The cards share one static selection, which also decides the look of the
 * button. Confirming upgrades the selected tool, takes the reward, clears the selection and closes
 * the popup.
 */
#include "season_events/popups/season_event_upgrade_tool_popup.h"

#include <algorithm>

#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

REGISTER_COMPONENT(SeasonEventUpgradeToolCard);
REGISTER_COMPONENT(SeasonEventUpgradeToolPopup, PopUp);

namespace {

using Data::Repositories::ToolsRepository::ToolRepository;

constexpr float REWARD_POPUP_DELAY = 0.1f;
constexpr float SELECTED_SCALE = 1.1f;
constexpr float SPIN_SECONDS = 1;                               ///< Unscaled seconds per turn of the loading sign.
constexpr float ARRIVAL_SCALE = 1.1f, ARRIVAL_SECONDS = 0.16f;  ///< A picture or level settling as it comes.

// Running tweens are killed first, or an earlier one would go on changing the same scale. The
// target jumps to 1.1 and shrinks to 1 in 0.16 unscaled seconds.
void Settle(const Ref<Transform>& target) {
    Tween::KillAll(target);
    target->SetLocalScale(Vector3(ARRIVAL_SCALE));
    Tween::Scale(target, 1.0f, ARRIVAL_SECONDS).SetUnscaled();
}

// With no planet the cap is 0, which every level reaches, so the cards then show the maximum and
// cannot be selected.
int PlanetCap(ToolType type) {
    const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLastUnlockedPlanetData();
    return planet ? planet->GetMaxUpgradeLevel(type) : 0;
}

}  // namespace

// The levels.

void SeasonEventUpgradeToolHelper::GetEquipmentLevel(Action<int> callback) const {
    // Gives the highest owned tool's level plus one, and 0 when there is no tool: a tool of level
    // 3 yields 4. The same number is the level written on the card and, once capped, the level of
    // the next tool to load.
    SaveManager::I->Items()->GetToolHighestLevel(
        _type,
        Action<Asset<ToolData>>::Unowned([callback](Asset<ToolData> tool) { callback(tool ? tool->level + 1 : 0); }));
}

void SeasonEventUpgradeToolHelper::GetEquipmentMaxUpgradeLevel(Action<int> callback) const {
    callback(PlanetCap(_type));
}

void SeasonEventUpgradeToolHelper::GetEquipmentCappedLevel(Action<int> callback) const {
    // Keeps the request within the cap: level 4 stays 4 under a cap of 10 and becomes 3 under a
    // cap of 3.
    const int cap = PlanetCap(_type);
    GetEquipmentLevel(Action<int>::Unowned([callback, cap](int level) { callback(std::min(level, cap)); }));
}

void SeasonEventUpgradeToolHelper::GetUpgradeToolData(Action<Asset<ToolData>> callback) const {
    // The type is copied so that the callback does not touch the helper when it runs later.
    const ToolType type = _type;
    GetEquipmentCappedLevel(
        Action<int>::Unowned([type, callback](int level) { ToolRepository::LoadToolData(type, level, callback); }));
}

void SeasonEventUpgradeToolHelper::UpgradeEquipment() {
    GetUpgradeToolData({this, [](Asset<ToolData> tool) {
                            if (!tool) return;
                            Analytics::AnalyticsTracker::TrackToolUpgrade(tool);
                            Analytics::AnalyticsTracker::TrackItem(tool->Name(), tool->type,
                                                                   Platform::ItemSource::SoftCurrency);
                            SaveManager::I->Items()->UnlockTool(tool, {.equip = true, .save = true, .spawn = true});
                            // The save holds the tool already; a running level also needs it put
                            // into the player's inventory, and outside a level this step is
                            // skipped.
                            if (LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetPlayer()) {
                                LevelManager::CurrentLevel->GetPlayer()->GetPlayerInventory()->SetTool(tool);
                            }
                            GameUI::I->popPopUpManager->OpenRewardPopUp(tool, REWARD_POPUP_DELAY);
                        }});
}

void SeasonEventUpgradeToolHelper::IsMaxToolLevelsReached(Tracked* owner, Action<bool> callback) {
    // Shared by the three callbacks, which can run after this function has returned.
    struct Count {
        int answered = 0;
        bool allAtCap = true;
    };
    auto count = MakeShared<Count>();
    for (const ToolType type : {ToolType::Axe, ToolType::Pickaxe, ToolType::Sword}) {
        const int cap = PlanetCap(type);
        SeasonEventUpgradeToolHelper(type).GetEquipmentLevel({owner, [count, cap, callback](int level) {
                                                                  count->allAtCap = count->allAtCap && level >= cap;
                                                                  // Answers once, after the third reply, whatever the
                                                                  // order. The 3 must match the length of the list
                                                                  // above. With caps of 5 and levels 5, 5 and 4 the
                                                                  // flag goes true, true, false, so the answer is
                                                                  // false.
                                                                  if (++count->answered == 3) callback(count->allAtCap);
                                                              }});
    }
}

// A card.

void SeasonEventUpgradeToolCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("toolType", toolType);
    fields("toolIcon", toolIcon);
    fields("loadingSprite", loadingSprite);
    fields("toolIconTransform", toolIconTransform);
    fields("toolTypeText", toolTypeText);
    fields("levelText", levelText);
    fields("selectedOutline", selectedOutline);
    fields("contentTransform", contentTransform);
    fields("background", background);
    fields("enabledBackgroundSprite", enabledBackgroundSprite);
    fields("disabledBackgroundSprite", disabledBackgroundSprite);
    fields.Method("Select", &SeasonEventUpgradeToolCard::Select);
    fields.Inspect("canBeSelected", _canBeSelected);
}

void SeasonEventUpgradeToolCard::Initialize(Ref<SeasonEventUpgradeToolPopup> popup) {
    _upgradeToolPopup = popup;
    toolTypeText->SetText(Localize(EnumName(toolType)));
    // The resting angle is taken here, before any spin, for ShowPicture to restore; Setup also
    // needs the helper made below.
    _initialIconRotationZ = toolIconTransform->LocalEulerAngles().z;
    _helper = MakeShared<SeasonEventUpgradeToolHelper>(toolType);
}

void SeasonEventUpgradeToolCard::Setup() {
    // The selection is static and can outlast an opening, so a card still selected is released
    // before it is set up again.
    if (SelectedCard == this) {
        Deselect();
        _upgradeToolPopup->UpdateUpgradeButton();
    }
    // Locked until the level arrives, which can be before or after the picture, as the two
    // requests are independent.
    _canBeSelected = false;
    background->SetSprite(disabledBackgroundSprite);
    levelText->SetText("~");
    ShowLoading();
    _helper->GetUpgradeToolData({this, [this](Asset<ToolData> tool) {
                                     if (!tool) return;
                                     tool->LoadSprite({this, &SeasonEventUpgradeToolCard::ShowPicture});
                                 }});
    _helper->GetEquipmentLevel({this, [this](int level) {
                                    const int cap = PlanetCap(toolType);
                                    Settle(levelText->GetTransform());
                                    if (level >= cap) {
                                        // At the cap the card keeps its disabled background and
                                        // stays unselectable.
                                        levelText->SetText(Localize("max") + " " + Localize("lvl"));
                                        return;
                                    }
                                    levelText->SetText(Format("{0} {1}", Localize("lvl"), level));
                                    _canBeSelected = true;
                                    background->SetSprite(enabledBackgroundSprite);
                                }});
}

void SeasonEventUpgradeToolCard::ShowLoading() {
    _idleRotation.Kill();
    Tween::KillAll(toolIconTransform);
    // A settling tween killed halfway leaves a scale between 1 and 1.1.
    toolIconTransform->SetLocalScale(Vector3(1));
    toolIcon->SetSprite(loadingSprite);
    _idleRotation = Tween::LocalRotateBy(toolIconTransform, {0, 0, -360}, SPIN_SECONDS)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::FOREVER)
                        .SetUnscaled();
}

void SeasonEventUpgradeToolCard::ShowPicture(Asset<Sprite> sprite) {
    // A picture that never comes leaves the sign spinning.
    if (!sprite) return;
    _idleRotation.Kill();
    // The killed spin can stop at any angle; only z was turned, so only z is set back.
    Vector3 angles = toolIconTransform->LocalEulerAngles();
    angles.z = _initialIconRotationZ;
    toolIconTransform->SetLocalEulerAngles(angles);
    toolIcon->SetSprite(sprite);
    Settle(toolIconTransform);
}

void SeasonEventUpgradeToolCard::Select() {
    if (!_canBeSelected) return;
    // Read before Deselect clears the static selection. A press on the selected card therefore
    // only deselects it.
    const bool wasSelected = SelectedCard == this;
    if (SelectedCard) SelectedCard->Deselect();
    if (!wasSelected) {
        SelectedCard = this;
        selectedOutline->SetActive(true);
        contentTransform->SetLocalScale(Vector3(SELECTED_SCALE));
    }
    _upgradeToolPopup->UpdateUpgradeButton();
}

void SeasonEventUpgradeToolCard::Deselect() {
    // A card that is not the selected one leaves another card's selection alone.
    if (SelectedCard == this) SelectedCard = nullptr;
    selectedOutline->SetActive(false);
    contentTransform->SetLocalScale(Vector3(1));
}

// The popup.

void SeasonEventUpgradeToolPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("upgradeButton", upgradeButton);
    fields("upgradeButtonImage", upgradeButtonImage);
    fields("chooseToolInfoPopup", chooseToolInfoPopup);
    fields("upgradeToolCards", upgradeToolCards);
    fields.Method("UpgradeButton", &SeasonEventUpgradeToolPopup::UpgradeButton);
    fields.Method("CloseButton", &SeasonEventUpgradeToolPopup::CloseButton);
}

void SeasonEventUpgradeToolPopup::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    for (const auto& card : upgradeToolCards) card->Initialize(this);
}

void SeasonEventUpgradeToolPopup::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    for (const auto& card : upgradeToolCards) card->Setup();
    // Needed also when no card was selected, as Setup then does not refresh the button.
    UpdateUpgradeButton();
}

void SeasonEventUpgradeToolPopup::UpdateUpgradeButton() {
    const bool chosen = static_cast<bool>(SeasonEventUpgradeToolCard::SelectedCard);
    // A null material takes the greyscale off again.
    upgradeButtonImage->SetMaterial(chosen ? nullptr : AssetManager::Assets().uiGrayscaleMaterial);
    if (chosen) {
        upgradeButton->EnablePulse();
    } else {
        upgradeButton->DisablePulse();
    }
}

void SeasonEventUpgradeToolPopup::UpgradeButton() {
    // A reference of its own, since Deselect empties the static one.
    const Ref<SeasonEventUpgradeToolCard> card = SeasonEventUpgradeToolCard::SelectedCard;
    if (!card) {
        chooseToolInfoPopup->Show();
        return;
    }
    card->UpgradeToolHelper().UpgradeEquipment();
    SeasonEventManager::I->PassManager().TakePassReward(_rewardParameters.RewardKey, _rewardParameters.IsPremium,
                                                        _rewardParameters.RewardLevel);
    // Clears the static selection so that the next opening starts without one.
    card->Deselect();
    Close();
}
