#include "season_events/ui/season_pass_tab.h"

#include <cmath>

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/items/home_decoration_data.h"
#include "persistence/records/game_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_pass_manager.h"
#include "season_events/popups/season_event_upgrade_tool_popup.h"
#include "season_events/season_event_time_format.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonGroupReward);
REGISTER_COMPONENT(SeasonPassTabRewards);
REGISTER_COMPONENT(SeasonPassTab, SeasonTabContent);

namespace {

using Data::Repositories::PetsRepository::PetRecord;

constexpr float LEVEL_ZERO_LABEL_DROP = 25;
constexpr float INACTIVE_ALPHA = 0.65f;
// A reward that waits pops once when it shows; a tick springs in when its reward is taken. Unscaled seconds.
constexpr float POP_SCALE = 1.1f;
constexpr float POP_UP_SECONDS = 0.25f;
constexpr float POP_DOWN_SECONDS = 0.2f;
constexpr float TICK_SCALE = 1.35f;
constexpr float TICK_DELAY_SECONDS = 0.2f;
constexpr float TICK_GROW_SECONDS = 0.15f;
constexpr float TICK_SETTLE_SECONDS = 0.35f;

// The content reaches this far below the top of the last row: room for the buy-pass button at the foot.
constexpr float CONTENT_FOOT = 700;
// Below this level the column stays at its head, where the current row shows already.
constexpr int FOCUS_FROM_LEVEL = 3;

SeasonEventPassManager& Pass(const Ref<SeasonEventManager>& manager) {
    return manager->PassManager();
}

int TotalLevels(const Ref<SeasonEventManager>& manager) {
    return manager->CurrentEventData() ? manager->CurrentEventData()->TotalMainLevelsAmount() : 0;
}

}  // namespace

// A cell.

void SeasonGroupReward::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isPremium", isPremium);
    fields("icon", icon);
    fields("skinIcon", skinIcon);
    fields("amountLabel", amountLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("lockIcon", lockIcon);
    fields("takenIcon", takenIcon);
    fields("glow", glow);
    fields("shine", shine);
    fields("upgrade", upgrade);
    fields("amountBackground", amountBackground);
    fields("uncollectedBlinkFx", uncollectedBlinkFx);
    fields("background", background);
    fields("glowAnimator", glowAnimator);
    fields("premiumPurchase", premiumPurchase);
    fields("ticketSprite", ticketSprite);
    fields("goldenToolsSprite", goldenToolsSprite);
    fields("toolUpgradeSprite", toolUpgradeSprite);
    fields("buildingSprite", buildingSprite);
    fields("chestSrpites", chestSrpites);
    fields.Optional("breadCrumb", breadCrumb);
    fields.Method("Collect", &SeasonGroupReward::Collect);
    fields.Inspect("rewardKey", _rewardKey);
    fields.Inspect("level", _level);
    fields.Inspect("collected", _isCollected);
}

bool SeasonGroupReward::TrackOpen() const {
    return !isPremium || _eventManager->IsPremium();
}

bool SeasonGroupReward::OverlevelsWaiting() const {
    return Pass(_eventManager).AreOverlevelRewardsUncollected(isPremium).first;
}

void SeasonGroupReward::Initialize(const EventReward* reward, int level) {
    _eventManager = SeasonEventManager::I;
    if (!reward) {
        // A track shorter than the pass leaves its cell empty.
        _rewardKey.clear();
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    _type = reward->type;
    _rewardKey = reward->ItemKey();
    _isUnlocked = false;
    _level = level == -1 ? reward->Level() : level;
    _isCollected = Pass(_eventManager).PassRewardTaken(_level, isPremium, _rewardKey);
    if (breadCrumb && _level < TotalLevels(_eventManager)) {
        breadCrumb->SetNodeName(Format("SeasonEvent.Pass.{0}{1}", _rewardKey, isPremium ? "True" : "False"));
        breadCrumb->UpdateValue();
    }
    _amountOnUnlock = Pass(_eventManager).GetAmountOnPassReward(_rewardKey, _level, isPremium);
    SetupAmount(*reward);
    Setup();
    SetupIcon(*reward, false);
}

void SeasonGroupReward::SetupAmount(const EventReward& reward) {
    amountBackground->SetActive(true);
    upgrade->SetActive(false);
    const int amount = static_cast<int>(std::trunc(reward.amount));
    using enum SeasonEventRewardType;
    switch (reward.type) {
        case Resource:
            if (_amountOnUnlock < 0) _amountOnUnlock = SeasonEventPassManager::SetupAmounOnUnlock(reward, isPremium);
            amountLabel->SetText(ToText(_amountOnUnlock));
            return;
        case SpinChest: amountLabel->SetText("1"); break;
        case UpgradeTool: amountLabel->SetText("+1"); break;
        case GoldenTools: amountLabel->SetText(SeasonEventTimeFormat::Duration(amount)); break;
        default: amountLabel->SetText(ToText(amount)); break;
    }
    _amountOnUnlock = amount;
}

void SeasonGroupReward::Setup() {
    if (_rewardKey.empty()) return;
    if (!_listening) {
        _listening = true;
        EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonGroupReward::Unlock);
        EventManager::Events.OnPassRewardTaken.Add(this, &SeasonGroupReward::SetTaken);
        EventManager::Events.OnSeasonPremiumBuy.Add(this, &SeasonGroupReward::PlayParticleOnPremiumPurchase);
    }
    lockIcon->SetActive(true);
    takenIcon->SetActive(false);
    SetGlowAnimated(false);
    Unlock();
    if (Pass(_eventManager).PassRewardTaken(_level, isPremium, _rewardKey)) ShowTaken();
}

void SeasonGroupReward::OnDeactivated() {
    if (!std::exchange(_listening, false)) return;
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonGroupReward::Unlock);
    EventManager::Events.OnPassRewardTaken.Remove(this, &SeasonGroupReward::SetTaken);
    EventManager::Events.OnSeasonPremiumBuy.Remove(this, &SeasonGroupReward::PlayParticleOnPremiumPurchase);
}

void SeasonGroupReward::ShowIcon(const Ref<Image>& image, const Asset<Sprite>& sprite) {
    if (!sprite) return;
    image->SetSprite(sprite);
    image->GetObject()->SetActive(true);
}

void SeasonGroupReward::SetupDescriptionLabel(const std::string& key) {
    descriptionLabel->SetText(key.empty() ? "" : Localize(key));
}

void SeasonGroupReward::FallBack(bool fellBack) {
    // Once only: a fallback that needs a fallback of its own shows no picture.
    if (fellBack) return;
    SeasonEventPassManager& pass = Pass(_eventManager);
    const EventReward* chest = pass.GetSpecialTypePassReward(SeasonEventRewardType::SpinChest);
    const EventReward* reward = chest ? chest : pass.GetPassReward(isPremium, TotalLevels(_eventManager));
    if (reward) SetupIcon(*reward, true);
}

void SeasonGroupReward::SetupIcon(const EventReward& reward, bool fellBack) {
    SeasonEventPassManager& pass = Pass(_eventManager);
    const std::string taken = pass.GetTakenRewardKey(_level, isPremium);
    if (!fellBack && _isCollected && !taken.empty() && taken != _rewardKey) {
        if (const EventReward* takenReward = pass.GetPassRewardByKey(taken)) return SetupIcon(*takenReward, true);
    }
    icon->GetObject()->SetActive(false);
    skinIcon->GetObject()->SetActive(false);
    using enum SeasonEventRewardType;
    switch (reward.type) {
        case Resource:
            Icons::LoadResource(
                reward.resourceType, ResourcePicture::Offer, this,
                {this, [this](Asset<Sprite> sprite) { ShowIcon(icon, sprite); }},
                {this, [this](const Asset<ResourceData>& data) { SetupDescriptionLabel(data->title); }});
            break;
        case Tickets:
            ShowIcon(icon, ticketSprite);
            SetupDescriptionLabel("Bucks");
            break;
        case Skin:
        case Pets: {
            const auto [candidate, ownKind] = pass.GetAvailablePassReward(reward, _isCollected);
            if (candidate.empty()) return FallBack(fellBack);
            const bool skin = candidate.starts_with("Character");
            if (skin) {
                AssetManager::LoadAsset<CharacterData>("Characters/" + candidate + ".asset",
                                                       {this,
                                                        [this](Asset<CharacterData> character) {
                                                            if (!character) return;
                                                            ShowIcon(skinIcon, character->characterSprite);
                                                            SetupDescriptionLabel(character->title);
                                                        }},
                                                       false);
            } else {
                AssetManager::LoadAsset<PetRecord>("PetRecords/" + candidate + ".asset",
                                                   {this,
                                                    [this](Asset<PetRecord> record) {
                                                        if (!record) return;
                                                        ShowIcon(skinIcon, record->sprite);
                                                        SetupDescriptionLabel(record->Id());
                                                    }},
                                                   false);
            }
            break;
        }
        case SpinChest: {
            // A chest type out of the table's range takes its first picture.
            const int chestType = static_cast<int>(reward.amount);
            if (!chestSrpites.empty()) {
                const bool inRange = chestType >= 0 && chestType < std::ssize(chestSrpites);
                ShowIcon(icon, chestSrpites[inRange ? static_cast<std::size_t>(chestType) : 0]);
            }
            SetupDescriptionLabel("Chest");
            break;
        }
        case Building:
            // The home planet's sign stands for the decoration until its picture has loaded.
            ShowIcon(icon, buildingSprite);
            SetupDescriptionLabel("seasonBuilding");
            AssetManager::LoadAsset<HomeDecorationData>("Decorations/" + reward.ItemKey() + ".asset",
                                                        {this,
                                                         [this](Asset<HomeDecorationData> decoration) {
                                                             if (!decoration) return;
                                                             ShowIcon(icon, decoration->GetSprite());
                                                             if (!decoration->Title().empty())
                                                                 descriptionLabel->SetText(decoration->Title());
                                                         }},
                                                        true);
            break;
        case UpgradeTool: {
            const std::string key = reward.ItemKey();
            SeasonEventUpgradeToolHelper::IsMaxToolLevelsReached(
                this, {this, [this, key, fellBack](bool allAtTop) {
                           SeasonEventPassManager& pass = Pass(_eventManager);
                           const std::string taken = pass.GetTakenRewardKey(_level, isPremium);
                           const EventReward* takenReward = taken.empty() ? nullptr : pass.GetPassRewardByKey(taken);
                           const bool upgrade =
                               allAtTop ? taken == key
                                        : taken.empty() ||
                                              (takenReward && takenReward->type == SeasonEventRewardType::UpgradeTool);
                           if (!upgrade) return FallBack(fellBack);
                           ShowIcon(icon, toolUpgradeSprite);
                           amountBackground->SetActive(false);
                           this->upgrade->SetActive(true);
                           SetupDescriptionLabel("tools");
                       }});
            break;
        }
        case GoldenTools:
            ShowIcon(icon, goldenToolsSprite);
            SetupDescriptionLabel("goldenTools");
            break;
        case None:
        case Attribute:
        case Effect: SetupDescriptionLabel(""); break;
    }
}

void SeasonGroupReward::Unlock() {
    if (!_eventManager || _rewardKey.empty()) return;
    const int level = _eventManager->CurrentLevel();
    if (level < _level) return;
    if (level > TotalLevels(_eventManager) && !OverlevelsWaiting()) return;
    if (!TrackOpen()) return;
    if (!_isCollected) SetGlowAnimated(true);
    lockIcon->SetActive(false);
    SetActive();
    if (!std::exchange(_isUnlocked, true))
        Pass(_eventManager).AddUnlockedReward(_rewardKey, isPremium, _level, _amountOnUnlock);
}

void SeasonGroupReward::SetActive() {
    glow->SetActive(true);
    if (shine) shine->SetActive(true);
    background->SetColor(Color::WHITE);
    if (!TrackOpen()) {
        if (shine) shine->SetActive(false);
        return;
    }
    _isCollected = Pass(_eventManager).PassRewardTaken(_level, isPremium, _rewardKey);
    lockIcon->SetActive(false);
    if (_isCollected) {
        glow->SetActive(false);
        if (shine) shine->SetActive(false);
        return;
    }
    SetGlowAnimated(true);
    const Ref<Transform> cell = GetTransform();
    Tween::KillAll(cell);
    Tween::Sequence(this)
        .Append(Tween::Scale(cell, POP_SCALE, POP_UP_SECONDS).SetEase(Ease::InCirc))
        .Append(Tween::Scale(cell, 1.0f, POP_DOWN_SECONDS).SetEase(Ease::InCirc))
        .AppendCallback({this, [this] { SetGlowAnimated(true); }})
        .SetUnscaled();
}

void SeasonGroupReward::SetInactive() {
    takenIcon->SetActive(false);
    lockIcon->SetActive(true);
    glow->SetActive(false);
    if (shine) shine->SetActive(false);
    background->SetColor(Color::WHITE.WithAlpha(INACTIVE_ALPHA));
}

void SeasonGroupReward::SetGlowAnimated(bool animated) {
    if (glowAnimator) glowAnimator->SetEnabled(animated);
}

void SeasonGroupReward::Quieten() {
    if (uncollectedBlinkFx) uncollectedBlinkFx->SetActive(false);
    SetGlowAnimated(false);
    glow->SetActive(false);
    if (shine) shine->SetActive(false);
}

void SeasonGroupReward::ShowTaken() {
    Quieten();
    takenIcon->SetActive(true);
    _isCollected = true;
}

void SeasonGroupReward::Collect() {
    if (!_eventManager || _rewardKey.empty()) return;
    if (!TrackOpen()) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SeasonEventPassPurchasePopup);
        return;
    }
    SeasonEventPassManager& pass = Pass(_eventManager);
    if (pass.PassRewardTaken(_level, isPremium, _rewardKey)) return ShowTaken();
    const int total = TotalLevels(_eventManager);
    const bool waiting = OverlevelsWaiting();
    if (!_isUnlocked && _level >= _eventManager->CurrentLevel() && _level >= total && !waiting) return;
    pass.CollectPassReward(_rewardKey, isPremium, _level);
    const Vector3 from = GetTransform()->Position();
    if (_type == SeasonEventRewardType::Resource && (_isUnlocked || (waiting && _level > total))) {
        if (const EventReward* reward = pass.GetPassRewardByKey(_rewardKey)) {
            _eventManager->ResourceFly(reward->resourceType, from, _amountOnUnlock, true);
        }
    } else if (_type == SeasonEventRewardType::Tickets && _isUnlocked) {
        _eventManager->TicketFly(from, _amountOnUnlock);
    }
    Quieten();
    _isCollected = true;
}

void SeasonGroupReward::SetTaken(int level, bool premium) {
    if (level != _level || premium != isPremium) return;
    ShowTaken();
    const Ref<Transform> tick = takenIcon->GetTransform();
    Tween::KillAll(tick);
    tick->SetLocalScale(Vec3::ZERO);
    Tween::Sequence(this)
        .AppendInterval(TICK_DELAY_SECONDS)
        .Append(Tween::Scale(tick, TICK_SCALE, TICK_GROW_SECONDS).SetEase(Ease::InCirc))
        .Append(Tween::Scale(tick, 1.0f, TICK_SETTLE_SECONDS).SetEase(Ease::OutCirc))
        .SetUnscaled();
}

void SeasonGroupReward::PlayParticleOnPremiumPurchase() {
    if (!isPremium || !_eventManager) return;
    EffectManager::Play(premiumPurchase);
    BreadcrumbManager& dots = *BreadcrumbManager::I;
    SeasonEventPassManager& pass = Pass(_eventManager);
    const int total = TotalLevels(_eventManager);
    if (_eventManager->CurrentLevel() >= _level && _level < total) {
        if (!pass.PassRewardTaken(_level, true, _rewardKey)) dots.Increment(pass.DotPath(_rewardKey, true, _level));
    } else if (_eventManager->CurrentLevel() > total) {
        // The overlevel cell stands for every premium overlevel waiting since before the purchase.
        for (const Shared<PassRewardsSave>& record : pass.Records(true)) {
            if (record->level >= total) dots.Increment(pass.DotPath(record->key, true, record->level));
        }
    }
    if (breadCrumb) breadCrumb->UpdateValue();
    Unlock();
}

// A row.

void SeasonPassTabRewards::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isOverleveling", isOverleveling);
    fields("freeReward", freeReward);
    fields("premiumReward", premiumReward);
    fields("progressFill", progressFill);
    fields("progressBackground", progressBackground);
    fields("levelLabel", levelLabel);
    fields("amountLevelLabel", amountLevelLabel);
    fields("levelBackground", levelBackground);
    fields("availableLevelBackground", availableLevelBackground);
    fields("unavailableLevelBackground", unavailableLevelBackground);
    fields("grandPrizeRibbon", grandPrizeRibbon);
    fields("unlockedParticle", unlockedParticle);
    fields("grandRewardParticle", grandRewardParticle);
    fields.Inspect("level", _level);
}

bool SeasonPassTabRewards::IsLastMainRow() const {
    return !isOverleveling && _level + 1 == TotalLevels(_eventManager);
}

void SeasonPassTabRewards::Listen(bool listen) {
    if (listen == _listening) return;
    _listening = listen;
    auto& events = EventManager::Events;
    if (listen) {
        events.OnSeasonLevelUp.Add(this, &SeasonPassTabRewards::SetupProgress);
        events.OnCollectSeasonPassReward.Add(this, &SeasonPassTabRewards::SetupProgress);
        events.OnSeasonChangeLevel.Add(this, &SeasonPassTabRewards::ShowUnlockParticle);
    } else {
        events.OnSeasonLevelUp.Remove(this, &SeasonPassTabRewards::SetupProgress);
        events.OnCollectSeasonPassReward.Remove(this, &SeasonPassTabRewards::SetupProgress);
        events.OnSeasonChangeLevel.Remove(this, &SeasonPassTabRewards::ShowUnlockParticle);
    }
}

void SeasonPassTabRewards::OnDeactivated() {
    Listen(false);
}

void SeasonPassTabRewards::Setup(const EventReward* mainReward, const EventReward* premReward, int level) {
    _eventManager = SeasonEventManager::I;
    Listen(true);
    if (!_isInitialized) Initialize(mainReward, premReward, level);
    SetupRewards();
    SetupProgress();
    ShowUnlockParticle();
    progressBackground->GetObject()->SetActive(!IsLastMainRow());
}

void SeasonPassTabRewards::Initialize(const EventReward* mainReward, const EventReward* premReward, int level) {
    _isInitialized = true;
    const int total = TotalLevels(_eventManager);
    const int current = _eventManager->CurrentLevel();
    _level = !isOverleveling ? level : current < total ? total - 1 : current;
    if (!isOverleveling && mainReward) _level = mainReward->Level();
    levelLabel->SetText(Format("{0} {1}", Localize("lvl"), _level + 1));
    const int cellLevel = isOverleveling ? _level + 1 : -1;
    freeReward->Initialize(mainReward, cellLevel);
    const Ref<RectTransform> labelRect = levelLabel->GetRectTransform();
    if (_levelLabelPosition == Vector2()) _levelLabelPosition = labelRect->AnchoredPosition();
    const int perLevel = _eventManager->CurrentEventData()->ResourcesForLevel();
    amountLevelLabel->GetObject()->SetActive(_level != 0);
    amountLevelLabel->SetText(Format("{0}", perLevel * _level));
    labelRect->SetAnchoredPosition(_levelLabelPosition - Vector2(0, _level == 0 ? LEVEL_ZERO_LABEL_DROP : 0));
    premiumReward->Initialize(premReward, cellLevel);
}

void SeasonPassTabRewards::SetupRewards() {
    if (isOverleveling && _level < _eventManager->CurrentLevel()) return SetupNewLevel();
    freeReward->Setup();
    premiumReward->Setup();
    grandPrizeRibbon->SetActive(IsLastMainRow());
}

void SeasonPassTabRewards::SetupProgress() {
    if (!_eventManager) return;
    const int current = _eventManager->CurrentLevel();
    const int total = TotalLevels(_eventManager);
    const int perLevel = _eventManager->CurrentEventData()->ResourcesForLevel();
    const float share =
        perLevel > 0
            ? std::clamp(static_cast<float>(_eventManager->TotalAmount() - current * perLevel) / perLevel, 0.f, 1.f)
            : 0.f;
    float fill = 0;
    if (current >= _level + (isOverleveling ? 1 : 0)) {
        levelBackground->SetSprite(availableLevelBackground);
        freeReward->SetActive();
        premiumReward->SetActive();
        fill = _level < current ? 1 : share;
    } else {
        const bool lit = isOverleveling && current >= total - 1;
        levelBackground->SetSprite(lit ? availableLevelBackground : unavailableLevelBackground);
        for (const auto& cell : {freeReward, premiumReward}) cell->SetInactive();
        if (_eventManager->PassManager().AreOverlevelRewardsUncollected(false).first) freeReward->SetActive();
        if (_eventManager->PassManager().AreOverlevelRewardsUncollected(true).first) premiumReward->SetActive();
        fill = current + 1 >= total ? share : 0;
    }
    Vector2 size = progressFill->SizeDelta();
    size.y = progressBackground->Size().y * fill;
    progressFill->SetSizeDelta(size);
}

void SeasonPassTabRewards::ShowUnlockParticle() {
    if (!_eventManager) return;
    if (_eventManager->CurrentLevel() < _eventManager->LastScreenLevel()) return;
    if (!isOverleveling && _level == _eventManager->CurrentLevel()) {
        EffectManager::Play(unlockedParticle);
        if (IsLastMainRow()) EffectManager::Play(grandRewardParticle);
    }
    _eventManager->SetLastScreenLevel(_eventManager->CurrentLevel());
}

void SeasonPassTabRewards::SetupNewLevel() {
    Listen(false);
    _isInitialized = false;
    const int total = TotalLevels(_eventManager);
    SeasonEventPassManager& pass = _eventManager->PassManager();
    Setup(pass.GetPassReward(false, total + 1), pass.GetPassReward(true, total + 1), 0);
}

// The tab.

void SeasonPassTab::Describe(Fields& fields) {
    SeasonTabContent::Describe(fields);
    fields("overlevelling", overlevelling);
    fields("buyPremium", buyPremium);
    fields("activatePassText", activatePassText);
    fields("buyPremiumLabelNoAdsPlacement", buyPremiumLabelNoAdsPlacement);
    fields("buyPremiumLabelPlacement", buyPremiumLabelPlacement);
    fields("content", content);
    fields.Method("BuyPremium", &SeasonPassTab::BuyPremium);
}

void SeasonPassTab::Setup() {
    _eventManager = SeasonEventManager::I;
    if (!_eventManager->CurrentEventData()) return;
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonPassTab::SetupPremium);
    EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonPassTab::SetupPremium);
    EventManager::UI.OnOrientationChanged.Remove(this, &SeasonPassTab::PlaceBuyPremium);
    EventManager::UI.OnOrientationChanged.Add(this, &SeasonPassTab::PlaceBuyPremium);
    Initialize();
    SetupRewards();
    content->SetSizeDelta({content->SizeDelta().x, CONTENT_FOOT - RowPosition(_rewardList.size() - 1)});
    SetupFocus();
    SetupPremium();
}

void SeasonPassTab::OnDeactivated() {
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonPassTab::SetupPremium);
    EventManager::UI.OnOrientationChanged.Remove(this, &SeasonPassTab::PlaceBuyPremium);
}

void SeasonPassTab::Initialize() {
    if (std::exchange(_isInitialized, true)) return;
    CreateMainRewards();
    CreateAdditionalReward();
}

void SeasonPassTab::CreateMainRewards() {
    const int total = TotalLevels(_eventManager);
    for (int level = 0; level < total; ++level) {
        const auto row = Instantiate(tabItemsTemplate, content);
        row->SetName(Format("level{0}", level));
        RectOf(row)->SetAnchoredPosition({0, -Offset * static_cast<float>(level) + MainRewardPosition});
        _itemsSpawned.push_back(row);
        _rewardList.push_back(row->GetComponent<SeasonPassTabRewards>());
    }
}

void SeasonPassTab::CreateAdditionalReward() {
    const auto overlevel = Instantiate(overlevelling, content);
    overlevel->SetName("overlevel");
    _itemsSpawned.push_back(overlevel);
    _rewardList.push_back(overlevel->GetComponent<SeasonPassTabRewards>());
    // Counted with itself, so that a row's room stays free above it for its caption.
    const float rows = static_cast<float>(_rewardList.size());
    RectOf(overlevel)->SetAnchoredPosition({0, -Offset * rows + MainRewardPosition - AdditionalSpaceForLastRewards});
}

float SeasonPassTab::RowPosition(std::size_t row) const {
    return RectOf(_rewardList[row])->AnchoredPosition().y;
}

void SeasonPassTab::SetupRewards() {
    SeasonEventPassManager& pass = _eventManager->PassManager();
    const int total = TotalLevels(_eventManager);
    for (int level = 0; level < std::ssize(_rewardList); ++level) {
        const auto& row = _rewardList[static_cast<std::size_t>(level)];
        if (level < total) {
            row->Setup(pass.GetPassReward(false, level), pass.GetPassReward(true, level), level);
        } else {
            row->Setup(pass.GetPassReward(false, total), pass.GetPassReward(true, total),
                       _eventManager->CurrentLevel());
        }
    }
}

void SeasonPassTab::SetupFocus() {
    // The column hangs from its top, so 0 shows its head and the position grows as it scrolls down to its foot.
    const int current = _eventManager->CurrentLevel();
    const float height = content->SizeDelta().y;
    float position = 0;
    if (current >= std::ssize(_rewardList)) {
        position = height;
    } else if (current >= FOCUS_FROM_LEVEL) {
        // The current row takes the place of row 0.
        position = MainRewardPosition - RowPosition(static_cast<std::size_t>(current));
    }
    Layout::Flush();
    // As far as the view can go, where the scroll would otherwise spring back to its foot.
    const float reach = std::max(0.f, height - RectOf(content->Parent())->Size().y);
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(position, 0.f, reach)});
}

void SeasonPassTab::SetupPremium() {
    buyPremium->SetActive(!_eventManager->IsGolden());
    activatePassText->SetText(Localize(_eventManager->IsPremium() ? "getGoldenPass" : "getPremiumPass"));
    PlaceBuyPremium(ScreenExtension::Orientation());
}

void SeasonPassTab::PlaceBuyPremium(Screen::Orientation) {
    // Without the removal of advertisements a banner takes the foot of the screen.
    const Ref<RectTransform> button = buyPremium->GetComponent<RectTransform>();
    if (!button) return;
    const float height = SaveManager::I->Game()->NoAds() ? buyPremiumLabelNoAdsPlacement : buyPremiumLabelPlacement;
    button->SetAnchoredPosition({button->AnchoredPosition().x, height});
}

void SeasonPassTab::BuyPremium() {
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SeasonEventPassPurchasePopup);
}
