/*
 * Shows the achievements in the pause screen, lets the player claim their rewards and keeps a
 * breadcrumb for each reward that waits. The controller follows the completed and claimed events
 * to update the breadcrumbs. The module creates one item per achievement once, then on each Setup
 * assigns the sorted achievements to those items by id. An item looks its entity up by that id,
 * draws itself from the current state and, on a claim, grants the reward, marks the claim, saves
 * and redraws. An item is thus not tied to one achievement, and each redraw must reset what an
 * earlier one left.
 */
#include "progression/achievements/achievement_pause_screen_module.h"

#include <algorithm>

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/library/achievement_system.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "ui/screens/play_screen.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace UI::Screens::PauseScreen::Modules {

REGISTER_COMPONENT(AchievementPauseScreenModule);
REGISTER_COMPONENT(AchievementPauseScreenModuleItem);

using Qivra::Achievements::AchievementEntity;
using Qivra::Achievements::AchievementManager;
using Qivra::Achievements::AchievementRewardType;
using LibraryEntity = Vornack::Achievements::AchievementEntity;

namespace {

/// Plain below a thousand, else with a magnitude suffix.
std::string ProgressNumber(float value) {
    return MathExt::GetNumberWithSuffix(value, 1, false, -1, false, RoundingType::Default);
}

}  // namespace

AchievementPauseScreenModuleController::AchievementPauseScreenModuleController(Asset<PauseScreenData> data,
                                                                               PauseScreenModuleType type,
                                                                               Shared<ModuleEntity> moduleEntity)
    : PauseScreenModuleController(std::move(data), type, std::move(moduleEntity)) {
    // Covers achievements that were completed before this controller existed; the events below
    // report only later changes.
    SetupBreadcrumbs();
    if (!AchievementManager::I || !AchievementManager::I->HasSystem()) return;
    auto& events = AchievementManager::I->System().EventHandler();
    // One handler serves both events because it reads the entity's state anew: a completion leads
    // to an increment, a claim to a decrement.
    events.AddOnCompleted({this, &AchievementPauseScreenModuleController::SetupBreadcrumb});
    events.AddOnClaimed({this, &AchievementPauseScreenModuleController::SetupBreadcrumb});
}

void AchievementPauseScreenModuleController::SetupBreadcrumbs() {
    if (!AchievementManager::I) return;
    for (const auto& entity : AchievementManager::I->Entities()) SetupBreadcrumb(*entity);
}

// Appends the id to the module's own path, so a module path "a.b" and the id "x" give "a.b.x". The
// items use this method too, so that their activator watches the very node that the controller
// counts.
std::string AchievementPauseScreenModuleController::GetBreadcrumbPath(const LibraryEntity& entity) const {
    return PauseScreenManager::I->GetModuleBreadcrumbPath(ModuleType()) + "." + entity.Id();
}

void AchievementPauseScreenModuleController::SetupBreadcrumb(LibraryEntity& entity) {
    // With achievements disabled the breadcrumbs are left as they are, neither raised nor lowered.
    if (!AchievementManager::AchievementsEnabled()) return;
    const auto& game = Qivra::Achievements::GameEntity(entity);
    auto& breadcrumbs = *BreadcrumbManager::I;
    // Only a reward that can be claimed and seen leaves a mark. Open, claimed and hidden
    // achievements all take the other branch.
    if (game.Completed() && !game.Claimed() && game.Visible()) {
        breadcrumbs.Increment(GetBreadcrumbPath(entity));
    } else {
        breadcrumbs.Decrement(GetBreadcrumbPath(entity));
    }
}

void AchievementPauseScreenModuleItem::Describe(Fields& fields) {
    fields("lockedRarityIcons", lockedRarityIcons);
    fields("unlockedRarityIcons", unlockedRarityIcons);
    fields("achievementIcon", achievementIcon);
    fields("background", background);
    fields("availableBackground", availableBackground);
    fields("unavailableBackground", unavailableBackground);
    fields("achievementNameText", achievementNameText);
    fields("achievementDescriptionText", achievementDescriptionText);
    fields("availableNameColor", availableNameColor);
    fields("unavailableNameColor", unavailableNameColor);
    fields("unavailableDescriptionColor", unavailableDescriptionColor);
    fields("progressBarInfill", progressBarInfill);
    fields("progressBarCompletedIcon", progressBarCompletedIcon);
    fields("progressBarAmountText", progressBarAmountText);
    fields("progressBarBackground", progressBarBackground);
    fields("lockedRewardBackground", lockedRewardBackground);
    fields("unlockedRewardBackground", unlockedRewardBackground);
    fields("claimedRewardBackground", claimedRewardBackground);
    fields("rewardAmountText", rewardAmountText);
    fields("rewardSpriteText", rewardSpriteText);
    fields("claimedRewardIcon", claimedRewardIcon);
    fields("lockedPopup", lockedPopup);
    fields("claimedPopup", claimedPopup);
    fields("rewardParticles", rewardParticles);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields("animator", animator);
    fields.Inspect("id", _id);
    fields.Method("ClaimRewardButton", &AchievementPauseScreenModuleItem::ClaimRewardButton);
}

// Looks the entity up on each use instead of keeping it, so a new id takes effect at once. Null
// without a manager, a system or a matching record.
Shared<AchievementEntity> AchievementPauseScreenModuleItem::Entity() const {
    return AchievementManager::I ? AchievementManager::I->Get(_id) : nullptr;
}

void AchievementPauseScreenModuleItem::Validate(std::vector<std::string>& problems) {
    if (animator) animator->RequireParameters({"Locked", "Completed", "Claimed", "Claim"}, problems);
}

void AchievementPauseScreenModuleItem::OnDeactivated() {
    // The fill animation ends with the item's display; the next Refresh starts it again from zero.
    _fill.Kill();
}

// Redraws everything from the entity's present state, which lets ClaimRewardButton reuse it after
// a claim. Without an entity the item stays as it was.
void AchievementPauseScreenModuleItem::Refresh() {
    const auto entity = Entity();
    if (!entity) return;
    // Hidden achievements keep their item, which is only switched off.
    GetObject()->SetActive(entity->Visible());
    ShowRarity(*entity);
    entity->GameRecord().LoadIconSprite({this, [this](Asset<Sprite> icon) { achievementIcon->SetSprite(icon); }});
    ShowTexts(*entity);
    ShowProgress(*entity);
    ShowReward(*entity);
    // The node name is set before the toggle because the item may have stood for another
    // achievement until now.
    breadCrumbActivator->SetNodeName(PauseScreenManager::I->GetControllerByType(PauseScreenModuleType::Achievements)
                                         .As<AchievementPauseScreenModuleController>()
                                         ->GetBreadcrumbPath(*entity));
    breadCrumbActivator->ToggleBreadcrumb();
    SetAnimatorStates(*entity);
}

// Both icon sets are switched off first, since the item may have shown another rarity or the
// locked set before. The call at the end needs its leading colons: this member hides the free
// function of the same name.
void AchievementPauseScreenModuleItem::ShowRarity(const AchievementEntity& entity) const {
    for (const auto* icons : {&lockedRarityIcons, &unlockedRarityIcons}) {
        for (const RarityIcon& icon : *icons) icon.SetActive(false);
    }
    ::ShowRarity(entity.Completed() ? unlockedRarityIcons : lockedRarityIcons, entity.GameRecord().RarityType());
}

void AchievementPauseScreenModuleItem::ShowTexts(const AchievementEntity& entity) const {
    const auto& record = entity.GameRecord();
    achievementNameText->SetText(Localize(record.DisplayNameKey()));
    achievementDescriptionText->SetText(Localize(record.DescriptionKey()));
    // The description's colour for finished achievements is plain white; the other three colours
    // are authored fields.
    const bool done = entity.Completed() || entity.Claimed();
    achievementNameText->SetColor(done ? availableNameColor : unavailableNameColor);
    achievementDescriptionText->SetColor(done ? Color(1, 1, 1, 1) : unavailableDescriptionColor);
}

void AchievementPauseScreenModuleItem::ShowProgress(const AchievementEntity& entity) {
    const Ref<Transform> fill = progressBarInfill->GetTransform();
    // The bar starts empty. For a claimed achievement it stays so, because the method returns
    // before a new animation begins.
    fill->SetLocalScale({0, 1, 1});
    progressBarCompletedIcon->GetObject()->SetActive(entity.Claimed());
    progressBarAmountText->SetText(ProgressNumber(entity.Value()) + "/" + ProgressNumber(entity.MaxValue()));
    // Stops an earlier animation even when the achievement is claimed, otherwise it would go on
    // scaling the fill behind the completed icon.
    _fill.Kill();
    if (entity.Claimed()) return;
    // A value of 30 out of 120 gives a share of 0.25. A maximum of zero counts as full and avoids
    // the division.
    const float share = entity.MaxValue() > 0 ? entity.Value() / entity.MaxValue() : 1.0f;
    const Ref<RectTransform> fillRect = progressBarInfill->GetObject()->GetComponent<RectTransform>();
    // The background's width is read when the animation starts, after the delay, and not here. A
    // background 206 wide makes the fill 200 wide, which a share of 0.25 scales to 50.
    _fill = Tween::Scale(fill, Vector3(share, 1, 1), 0.8f)
                .SetDelay(0.5f)
                .SetUnscaled()
                .OnStart({this, [this, fillRect] { fillRect->SetSizeAlong(0, progressBarBackground->Size().x - 6); }});
}

// Three looks follow from two flags: not completed shows the locked background, completed but
// unclaimed the unlocked one, and claimed the claimed one with its icon in place of the amount.
// Each object is set in both directions, because a reused item may come from any of these states.
void AchievementPauseScreenModuleItem::ShowReward(const AchievementEntity& entity) const {
    const bool open = !entity.Completed();
    const bool claimed = entity.Claimed();
    background->SetSprite(open ? unavailableBackground : availableBackground);
    lockedRewardBackground->GetObject()->SetActive(open);
    unlockedRewardBackground->GetObject()->SetActive(!open && !claimed);
    claimedRewardBackground->GetObject()->SetActive(claimed);
    rewardAmountText->GetObject()->SetActive(!claimed);
    rewardSpriteText->GetObject()->SetActive(!claimed);
    claimedRewardIcon->GetObject()->SetActive(claimed);
    rewardAmountText->SetText(MathExt::FormatNumber(entity.RewardAmount(), RoundingType::Down));
    // Each popup's object is active only in its own state, and both are cleared so that nothing
    // from the item's previous achievement remains.
    lockedPopup->GetObject()->SetActive(open);
    claimedPopup->GetObject()->SetActive(claimed);
    lockedPopup->Clear();
    claimedPopup->Clear();
    ShowCurrency(entity);
}

// A reward type that the game does not know has no currency to show.
void AchievementPauseScreenModuleItem::ShowCurrency(const AchievementEntity& entity) const {
    const AchievementRewardType type = entity.RewardType();
    const bool token = type == AchievementRewardType::Token;
    // Past this check the type is either Token or Ticket, so `token` alone decides every choice
    // below.
    if (!token && type != AchievementRewardType::Ticket) {
        rewardSpriteText->SetText("");
        return;
    }
    // The callback captures this local reference and the flag, not the entity, and sets the tag
    // only once the sprite asset has arrived.
    const Ref<Text> spriteText = rewardSpriteText;
    AssetManager::LoadSpriteAsset(
        token ? "SpriteAssets/LevelResources/Token.asset" : "SpriteAssets/UI/Ticket.asset",
        {this, [spriteText, token](auto) { spriteText->SetText(Labels::SpriteTag(token ? "Token" : "Ticket")); }});
    const auto& assets = AssetManager::Assets();
    for (const auto& particle : rewardParticles) particle->SetSprite(token ? assets.tokenSprite : assets.ticketSprite);
}

// The flags exclude one another as long as only completed achievements are claimed: a completed
// and claimed one sets "Claimed" alone, since "Completed" here means that the reward still waits.
void AchievementPauseScreenModuleItem::SetAnimatorStates(const AchievementEntity& entity) const {
    animator->SetBool("Locked", !entity.Completed());
    animator->SetBool("Completed", entity.Completed() && !entity.Claimed());
    animator->SetBool("Claimed", entity.Claimed());
}

void AchievementPauseScreenModuleItem::ClaimRewardButton() {
    const auto entity = Entity();
    if (!entity) return;
    SetAnimatorStates(*entity);
    // An open achievement only explains itself through its popup and grants nothing.
    if (!entity->Completed()) {
        lockedPopup->GetObject()->SetActive(true);
        lockedPopup->Show();
        return;
    }
    // This check keeps a second press from granting the reward again, as GrantReward does not test
    // the claim itself.
    if (entity->Claimed()) {
        claimedPopup->GetObject()->SetActive(true);
        claimedPopup->Show();
        return;
    }
    GrantReward(*entity);
    // The claimed notification makes the controller lower the breadcrumb.
    entity->Claim();
    // The reward and the claim are written together at once, so that no quit can keep one without the other.
    SaveManager::I->CheckSave();
    Refresh();
    // Triggered after Refresh, which has already moved the animator's flags to the claimed state.
    animator->SetTrigger("Claim");
}

// Expects a completed, unclaimed achievement; the caller has to check that. Tokens are tracked as
// soft income and as a resource movement, tickets as hard income only. A reward type without a
// case adds nothing to the save.
void AchievementPauseScreenModuleItem::GrantReward(const AchievementEntity& entity) const {
    SoundManager::I->ClaimAchievement();
    const int amount = entity.RewardAmount();
    const std::string& id = entity.Id();
    switch (entity.RewardType()) {
        case AchievementRewardType::Token:
            Analytics::AnalyticsTracker::TrackSoftIncome(ResourceType::Token, amount, "Achievement Claimed: " + id);
            Analytics::AnalyticsTracker::TrackResourceMovement(ResourceType::Token, amount, "AchievementPanel: " + id);
            SaveManager::I->Resources()->AddResource(ResourceType::Token, amount, {.save = true, .refresh = true});
            break;
        case AchievementRewardType::Ticket:
            Analytics::AnalyticsTracker::TrackHardIncome(amount, "Achievement Claimed: " + id);
            SaveManager::I->Game()->AddTickets(amount, true);
            break;
        default: break;
    }
}

void AchievementPauseScreenModule::Describe(Fields& fields) {
    PauseScreenModule::Describe(fields);
    fields("itemTemplate", itemTemplate);
    fields("infoButtonObject", infoButtonObject);
    fields.Method("InfoButton", &AchievementPauseScreenModule::InfoButton);
}

void AchievementPauseScreenModule::Initialize() {
    // Setup calls this on every opening. Once the flag is set, the guard prevents a second set of
    // items.
    if (_initialized) return;
    PauseScreenModule::Initialize();
    // The base initialisation comes first, and its controller is then kept under its concrete
    // type.
    _achievementController = _controller.As<AchievementPauseScreenModuleController>();
    if (AchievementManager::AchievementsEnabled()) CreateItems();
}

// Creates the items without an id; Setup assigns one to each. Their number is fixed from here on.
void AchievementPauseScreenModule::CreateItems() {
    for (std::size_t index = 0; index < AchievementManager::I->Entities().size(); ++index) {
        items.push_back(Instantiate(itemTemplate, GetTransform()));
    }
}

void AchievementPauseScreenModule::OnDeactivated() {
    // Setup switches the button on, so it has to be switched off again when the module closes.
    if (infoButtonObject) infoButtonObject->SetActive(false);
}

void AchievementPauseScreenModule::Setup() {
    Initialize();
    infoButtonObject->SetActive(true);
    if (!AchievementManager::AchievementsEnabled()) return;
    // Sorted anew on each opening, so an item may receive a different achievement than last time.
    const auto entities = GetSortedEntities();
    // The shorter of the two lists sets the limit, because the items were created earlier and
    // separately from this list.
    for (std::size_t index = 0; index < entities.size() && index < items.size(); ++index) {
        const auto item = items[index].As<AchievementPauseScreenModuleItem>();
        // The id goes in before the item's Setup, as the item finds its achievement only through
        // it.
        item->SetId(entities[index]->Id());
        item->GetObject()->SetName(entities[index]->Id());
        item->Setup(this, nullptr);
    }
}

// Puts each achievement into exactly one of four groups and joins them: rewards to claim, claimed
// ones, begun ones and untouched ones. The branch order matters, since the value is looked at only
// for achievements that are neither completed nor claimed. Apart from the begun ones, each group
// keeps the order of Entities.
std::vector<Shared<AchievementEntity>> AchievementPauseScreenModule::GetSortedEntities() {
    const auto all = AchievementManager::I->Entities();
    std::vector<Shared<AchievementEntity>> claimable, claimed, begun, untouched;
    for (const auto& entity : all) {
        if (entity->Completed() && !entity->Claimed()) {
            claimable.push_back(entity);
        } else if (entity->Claimed()) {
            claimed.push_back(entity);
        } else if (entity->Value() > 0) {
            begun.push_back(entity);
        } else {
            untouched.push_back(entity);
        }
    }
    // The begun ones are ordered by share, not by value: 5 of 10 (0.5) comes before 30 of 120
    // (0.25). Equal shares keep their order because the sort is stable.
    std::ranges::stable_sort(begun, std::ranges::greater(),
                             [](const auto& entity) { return entity->Value() / entity->MaxValue(); });
    std::vector<Shared<AchievementEntity>> sorted;
    for (auto* group : {&claimable, &claimed, &begun, &untouched})
        sorted.insert(sorted.end(), group->begin(), group->end());
    return sorted;
}

void AchievementPauseScreenModule::InfoButton() {
    // The popup is queued before the pause screen gives way to the play screen.
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::RecalculateAchievementsPopUp, 0.1f, {}, 30);
    ReturnToPlayScreen();
}

}  // namespace UI::Screens::PauseScreen::Modules
