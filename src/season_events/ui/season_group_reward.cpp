/*
 * Fills one reward cell of a pass row and carries it from locked through waiting to collected.
 * Initialize takes the reward, settles its amount, then calls Setup for the state and SetupIcon
 * for the picture, and the later steps read what the earlier ones stored. Setup subscribes the
 * cell to level-up, reward-taken and premium-purchase events, which lead back into Unlock and
 * SetTaken until OnDeactivated drops them. Whether a reward is taken is asked of the pass manager,
 * with _isCollected as the cell's own copy. Several pictures arrive through load callbacks, so the
 * cell can be live before its icon shows.
 */
#include "season_events/ui/season_group_reward.h"

#include <cmath>

#include "characters/config/character_data.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/items/home_decoration_data.h"
#include "persistence/records/season_event_save.h"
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
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonGroupReward);

namespace {

using Data::Repositories::PetsRepository::PetRecord;

constexpr float INACTIVE_ALPHA = 0.65f;
// A reward that waits pops once when it shows; a tick springs in when its reward is taken. Unscaled seconds.
constexpr float POP_SCALE = 1.1f;
constexpr float POP_UP_SECONDS = 0.25f;
constexpr float POP_DOWN_SECONDS = 0.2f;
constexpr float TICK_SCALE = 1.35f;
constexpr float TICK_DELAY_SECONDS = 0.2f;
constexpr float TICK_GROW_SECONDS = 0.15f;
constexpr float TICK_SETTLE_SECONDS = 0.35f;
// A pet stands smaller and higher in the skin picture than a character, whose figure fills it.
constexpr float PET_ICON_SCALE = 0.8f;
constexpr float PET_ICON_LIFT = 50;

// Dereferences the manager without a check, so callers either run after Initialize has stored it
// or test _eventManager first.
SeasonEventPassManager& Pass(const Ref<SeasonEventManager>& manager) {
    return manager->PassManager();
}

}  // namespace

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
    // A cell may go without a dot, which is why each use of breadCrumb is guarded by a null check.
    fields.Optional("breadCrumb", breadCrumb);
    fields.Method("Collect", &SeasonGroupReward::Collect);
    fields.Inspect("rewardKey", _rewardKey);
    fields.Inspect("level", _level);
    fields.Inspect("collected", _isCollected);
}

// The free track is open to everyone; a premium cell opens only while the manager reports premium.
bool SeasonGroupReward::TrackOpen() const {
    return !isPremium || _eventManager->IsPremium();
}

// Asks about this cell's own track only, and uses just the first half of the answer.
bool SeasonGroupReward::OverlevelsWaiting() const {
    return Pass(_eventManager).AreOverlevelRewardsUncollected(isPremium).first;
}

void SeasonGroupReward::Initialize(const EventReward* reward, int level) {
    _eventManager = SeasonEventManager::I;
    // The empty key marks the cell as unused: Setup, Unlock and Collect each return at once when
    // they see it.
    if (!reward) {
        // A track shorter than the pass leaves its cell empty.
        _rewardKey.clear();
        GetObject()->SetActive(false);
        return;
    }
    GetObject()->SetActive(true);
    _type = reward->type;
    _rewardKey = reward->ItemKey();
    // Cleared so that a cell given a new reward registers it with the pass on its next Unlock.
    _isUnlocked = false;
    _level = level == -1 ? reward->Level() : level;
    // Must be known before SetupIcon below, which uses it to choose between the offered reward and
    // the one really taken.
    _isCollected = Pass(_eventManager).PassRewardTaken(_level, isPremium, _rewardKey);
    // Only levels below the last main one get a dot of their own. The node name joins the key and
    // the track, so the same reward on the two tracks has two separate nodes.
    if (breadCrumb && _level < _eventManager->CurrentTotalMainLevels()) {
        breadCrumb->SetNodeName(Format("SeasonEvent.Pass.{0}{1}", _rewardKey, isPremium ? "True" : "False"));
        breadCrumb->UpdateValue();
    }
    // A stored amount comes first, and a negative answer makes SetupAmount work one out for a
    // resource. This has to precede Setup, whose Unlock hands the amount on to the pass.
    _amountOnUnlock = Pass(_eventManager).GetAmountOnPassReward(_rewardKey, _level, isPremium);
    SetupAmount(*reward);
    Setup();
    SetupIcon(*reward, false);
}

void SeasonGroupReward::SetupAmount(const EventReward& reward) {
    // Undoes what ShowToolUpgrade may have switched on a previous reward. It works because
    // Initialize calls this before SetupIcon.
    amountBackground->SetActive(true);
    upgrade->SetActive(false);
    // The fraction is dropped, so 2.9 counts as 2.
    const int amount = static_cast<int>(std::trunc(reward.amount));
    using enum SeasonEventRewardType;
    switch (reward.type) {
        case Resource:
            // An amount already stored is kept, so a resource shows the same number each time the
            // cell is set up again.
            if (_amountOnUnlock < 0) _amountOnUnlock = SeasonEventPassManager::SetupAmounOnUnlock(reward, isPremium);
            amountLabel->SetText(ToText(_amountOnUnlock));
            // Leaves before the last line of the method, which would replace the settled resource
            // amount with the plain configured one.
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
    // Setup can run repeatedly on one cell; the flag keeps each handler subscribed once, so an
    // event is not handled twice.
    if (!_listening) {
        _listening = true;
        EventManager::Events.OnSeasonLevelUp.Add(this, &SeasonGroupReward::Unlock);
        EventManager::Events.OnPassRewardTaken.Add(this, &SeasonGroupReward::SetTaken);
        EventManager::Events.OnSeasonPremiumBuy.Add(this, &SeasonGroupReward::PlayParticleOnPremiumPurchase);
    }
    lockIcon->SetActive(true);
    takenIcon->SetActive(false);
    SetGlowAnimated(false);
    // The cell starts locked, and Unlock lifts that if the level and track allow. The taken check
    // comes after it because Unlock may light the glow, which ShowTaken then turns off.
    Unlock();
    if (Pass(_eventManager).PassRewardTaken(_level, isPremium, _rewardKey)) ShowTaken();
}

void SeasonGroupReward::OnDeactivated() {
    // Does nothing if the cell never subscribed or has already let go. Clearing the flag lets a
    // later Setup subscribe again.
    if (!std::exchange(_listening, false)) return;
    EventManager::Events.OnSeasonLevelUp.Remove(this, &SeasonGroupReward::Unlock);
    EventManager::Events.OnPassRewardTaken.Remove(this, &SeasonGroupReward::SetTaken);
    EventManager::Events.OnSeasonPremiumBuy.Remove(this, &SeasonGroupReward::PlayParticleOnPremiumPurchase);
}

void SeasonGroupReward::SetupDescriptionLabel(const std::string& key) {
    descriptionLabel->SetText(key.empty() ? "" : Localize(key));
}

void SeasonGroupReward::FallBack(bool fellBack) {
    // Once only: a fallback that needs a fallback of its own shows no picture.
    if (fellBack) return;
    // The substitute is the pass's spin chest reward, or without one the reward of this track at
    // the last main level. With neither, the cell stays without a picture.
    SeasonEventPassManager& pass = Pass(_eventManager);
    const EventReward* chest = pass.GetSpecialTypePassReward(SeasonEventRewardType::SpinChest);
    const EventReward* reward = chest ? chest : pass.GetPassReward(isPremium, _eventManager->CurrentTotalMainLevels());
    if (reward) SetupIcon(*reward, true);
}

void SeasonGroupReward::SetupIcon(const EventReward& reward, bool fellBack) {
    SeasonEventPassManager& pass = Pass(_eventManager);
    const std::string taken = pass.GetTakenRewardKey(_level, isPremium);
    // A level can be settled with another reward than this cell's own, and then the picture of the
    // taken one is shown. Passing true stops the inner call from redirecting again or falling
    // back.
    if (!fellBack && _isCollected && !taken.empty() && taken != _rewardKey) {
        if (const EventReward* takenReward = pass.GetPassRewardByKey(taken)) return SetupIcon(*takenReward, true);
    }
    // Rewards use one picture or the other, so both go off first; otherwise the one from an
    // earlier setup could stay behind the new one.
    icon->GetObject()->SetActive(false);
    skinIcon->GetObject()->SetActive(false);
    using enum SeasonEventRewardType;
    switch (reward.type) {
        case Resource:
            Icons::LoadResource(
                reward.resourceType, ResourcePicture::Offer, this,
                {this, [this](Asset<Sprite> sprite) { Icons::Show(icon, sprite); }},
                {this, [this](const Asset<ResourceData>& data) { SetupDescriptionLabel(data->title); }});
            break;
        case Tickets:
            Icons::Show(icon, ticketSprite);
            SetupDescriptionLabel("Bucks");
            break;
        case Skin:
        case Pets: ShowSkinOrPet(reward, fellBack); break;
        case SpinChest: {
            // A chest type out of the table's range takes its first picture.
            const int chestType = static_cast<int>(reward.amount);
            // With three pictures, type 2 takes the third while types 7 and -1 take the first. An
            // empty table shows none, but the description is still set.
            if (!chestSrpites.empty()) {
                const bool inRange = chestType >= 0 && chestType < std::ssize(chestSrpites);
                Icons::Show(icon, chestSrpites[inRange ? static_cast<std::size_t>(chestType) : 0]);
            }
            SetupDescriptionLabel("Chest");
            break;
        }
        case Building: ShowBuilding(reward); break;
        case UpgradeTool: ShowToolUpgrade(reward, fellBack); break;
        case GoldenTools:
            Icons::Show(icon, goldenToolsSprite);
            SetupDescriptionLabel("vipExtendGoldenToolsDescr");
            break;
        case None:
        case Attribute:
        case Effect: SetupDescriptionLabel(""); break;
    }
}

/// The first skin or pet of the reward's list that the player lacks, or the fallback when every one is owned.
void SeasonGroupReward::ShowSkinOrPet(const EventReward& reward, bool fellBack) {
    const auto [candidate, ownKind] = Pass(_eventManager).GetAvailablePassReward(reward, _isCollected);
    if (candidate.empty()) return FallBack(fellBack);
    // The key's prefix decides which kind of asset to load. A pet found in a skin reward keeps the
    // authored picture size; only a pet of a pet reward is scaled and lifted.
    const bool skin = candidate.starts_with("Character");
    PlaceSkinIcon(!skin && reward.type == SeasonEventRewardType::Pets);
    if (skin) {
        AssetManager::LoadAsset<CharacterData>("Characters/" + candidate + ".asset",
                                               {this,
                                                [this](Asset<CharacterData> character) {
                                                    if (!character) return;
                                                    Icons::Show(skinIcon, character->characterSprite);
                                                    SetupDescriptionLabel(character->title);
                                                }},
                                               false);
    } else {
        AssetManager::LoadAsset<PetRecord>("PetRecords/" + candidate + ".asset",
                                           {this,
                                            [this](Asset<PetRecord> record) {
                                                if (!record) return;
                                                Icons::Show(skinIcon, record->sprite);
                                                SetupDescriptionLabel(record->Id());
                                            }},
                                           false);
    }
}

void SeasonGroupReward::PlaceSkinIcon(bool petOfPetReward) {
    const Ref<RectTransform> rect = skinIcon->GetRectTransform();
    // From the authored place each time, so that a cell set up again does not shrink further.
    if (!_skinIconPlace) _skinIconPlace.emplace(rect->SizeDelta(), rect->AnchoredPosition());
    // A picture authored at 100 by 100 and height 10 becomes 80 by 80 at height 60 for such a pet,
    // and returns to the authored values for anything else.
    const auto& [size, position] = *_skinIconPlace;
    rect->SetSizeDelta(petOfPetReward ? size * PET_ICON_SCALE : size);
    rect->SetAnchoredPosition(petOfPetReward ? position + Vector2(0, PET_ICON_LIFT) : position);
}

void SeasonGroupReward::ShowBuilding(const EventReward& reward) {
    // The home planet's sign stands for the decoration until its picture has loaded.
    Icons::Show(icon, buildingSprite);
    SetupDescriptionLabel("seasonBuilding");
    AssetManager::LoadAsset<HomeDecorationData>("Decorations/" + reward.ItemKey() + ".asset",
                                                {this,
                                                 [this](Asset<HomeDecorationData> decoration) {
                                                     if (!decoration) return;
                                                     Icons::Show(icon, decoration->GetSprite());
                                                     // The general description stays when the decoration
                                                     // has no title of its own.
                                                     if (!decoration->Title().empty())
                                                         descriptionLabel->SetText(decoration->Title());
                                                 }},
                                                true);
}

/// The upgrade picture while some tool may still rise and no other kind was taken at this level, or, once every tool
/// is at its top, only where this upgrade was taken; the fallback otherwise.
void SeasonGroupReward::ShowToolUpgrade(const EventReward& reward, bool fellBack) {
    const std::string key = reward.ItemKey();
    // The answer comes through a callback, so the key is copied into it instead of holding on to
    // the reward reference.
    SeasonEventUpgradeToolHelper::IsMaxToolLevelsReached(
        this, {this, [this, key, fellBack](bool allAtTop) {
                   SeasonEventPassManager& pass = Pass(_eventManager);
                   const std::string taken = pass.GetTakenRewardKey(_level, isPremium);
                   const EventReward* takenReward = taken.empty() ? nullptr : pass.GetPassRewardByKey(taken);
                   const bool upgrade =
                       allAtTop
                           ? taken == key
                           : taken.empty() || (takenReward && takenReward->type == SeasonEventRewardType::UpgradeTool);
                   if (!upgrade) return FallBack(fellBack);
                   Icons::Show(icon, toolUpgradeSprite);
                   amountBackground->SetActive(false);
                   // The local bool hides the member of the same name, so the scene object has to
                   // be reached through this.
                   this->upgrade->SetActive(true);
                   SetupDescriptionLabel("tools");
               }});
}

void SeasonGroupReward::Unlock() {
    if (!_eventManager || _rewardKey.empty()) return;
    const int level = _eventManager->CurrentLevel();
    // A cell of level 5 opens once the current level is 5 or more.
    if (level < _level) return;
    if (level > _eventManager->CurrentTotalMainLevels() && !OverlevelsWaiting()) return;
    if (!TrackOpen()) return;
    if (!_isCollected) SetGlowAnimated(true);
    lockIcon->SetActive(false);
    SetActive();
    // Unlock runs again at each level-up and premium purchase, but the exchange lets the reward be
    // registered once per Initialize, with the amount settled there.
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
    // Read afresh from the pass, since the reward may have been taken since the cell last looked.
    _isCollected = Pass(_eventManager).PassRewardTaken(_level, isPremium, _rewardKey);
    lockIcon->SetActive(false);
    if (_isCollected) {
        glow->SetActive(false);
        if (shine) shine->SetActive(false);
        return;
    }
    SetGlowAnimated(true);
    const Ref<Transform> cell = GetTransform();
    // Stops a pop still running, so that two do not pull at the same scale. The new one starts
    // from the current scale and ends at 1 after 0.45 seconds.
    Tween::KillAll(cell);
    Tween::Sequence(this)
        .Append(Tween::Scale(cell, POP_SCALE, POP_UP_SECONDS).SetEase(Ease::InCirc))
        .Append(Tween::Scale(cell, 1.0f, POP_DOWN_SECONDS).SetEase(Ease::InCirc))
        .AppendCallback({this, [this] { SetGlowAnimated(true); }})
        .SetUnscaled();
}

// Changes the look only; _isUnlocked and _isCollected keep their values.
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

// Safe to repeat, as it only sets the final look and flag; the tick's animation belongs to
// SetTaken.
void SeasonGroupReward::ShowTaken() {
    Quieten();
    takenIcon->SetActive(true);
    _isCollected = true;
}

void SeasonGroupReward::Collect() {
    if (!_eventManager || _rewardKey.empty()) return;
    // A tap on a closed premium track queues the purchase popup and collects nothing.
    if (!TrackOpen()) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::SeasonEventPassPurchasePopup);
        return;
    }
    SeasonEventPassManager& pass = Pass(_eventManager);
    // A reward already taken only has its look refreshed, so a second tap does not collect again.
    if (pass.PassRewardTaken(_level, isPremium, _rewardKey)) return ShowTaken();
    const int total = _eventManager->CurrentTotalMainLevels();
    // Read before collecting, because collecting may change the answer and the flight below still
    // needs the earlier one.
    const bool waiting = OverlevelsWaiting();
    if (!_isUnlocked && _level >= _eventManager->CurrentLevel() && _level >= total && !waiting) return;
    pass.CollectPassReward(_rewardKey, isPremium, _level);
    const Vector3 from = GetTransform()->Position();
    // An overlevel cell may pay without having been unlocked itself: with 30 main levels, a cell
    // of level 31 still sends its resources flying while overlevel rewards wait. The amount flown
    // is the one on the label.
    if (_type == SeasonEventRewardType::Resource && (_isUnlocked || (waiting && _level > total))) {
        if (const EventReward* reward = pass.GetPassRewardByKey(_rewardKey)) {
            _eventManager->ResourceFly(reward->resourceType, from, _amountOnUnlock, true);
        }
    } else if (_type == SeasonEventRewardType::Tickets && _isUnlocked) {
        _eventManager->TicketFly(from, _amountOnUnlock);
    }
    // The tick is not shown here; SetTaken brings it in on the reward-taken event.
    Quieten();
    _isCollected = true;
}

void SeasonGroupReward::SetTaken(int level, bool premium) {
    // Matches level and track but not the key, so every cell sharing both is marked as taken,
    // whichever reward was chosen.
    if (level != _level || premium != isPremium) return;
    ShowTaken();
    const Ref<Transform> tick = takenIcon->GetTransform();
    Tween::KillAll(tick);
    // Starts at nothing so the tick stays invisible through the delay. It then overshoots to 1.35
    // and settles at 1, 0.7 seconds in all.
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
    const int total = _eventManager->CurrentTotalMainLevels();
    // With 30 main levels and the player at 33, the cell of level 12 raises only its own dot if
    // its reward is still there. Cells from level 30 up go to the branch below.
    if (_eventManager->CurrentLevel() >= _level && _level < total) {
        if (!pass.PassRewardTaken(_level, true, _rewardKey)) dots.Increment(pass.DotPath(_rewardKey, true, _level));
    } else if (_eventManager->CurrentLevel() > total) {
        // The overlevel cell stands for every premium overlevel waiting since before the purchase.
        for (const Shared<PassRewardsSave>& record : pass.Records(true)) {
            if (record->level >= total) dots.Increment(pass.DotPath(record->key, true, record->level));
        }
    }
    // The dot is refreshed after the counts above have changed, and Unlock then tests the track
    // again now that premium was bought.
    if (breadCrumb) breadCrumb->UpdateValue();
    Unlock();
}
