/*
 * Fills the objective card from one ObjectiveData record and keeps its progress, icon and
 * visibility up to date. SetObjective stores a copy of the record, raises a serial number and then
 * redraws requirement, reward and progress, which read that stored copy instead of taking
 * parameters. Icons and enemy previews arrive through callbacks that may come late, so the loaders
 * here compare the serial they started with to the current one before they touch the card.
 * Initialize has to run before an objective is set, because the progress code reads the save
 * record that it caches. It also ties the animator's events to the claim steps, which share the
 * veil and the claim flag with OnActivated and Teardown.
 */
#include "progression/objectives/objective_panel.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/npc/npc_data.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/animation/orientation.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_resource_panel.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/previews/template_preview.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ObjectivePanel);

using Requirement = ObjectiveData::RequirementType;

namespace {

/// A missing text counts as empty.
std::string Localized(std::string_view key) {
    // The check comes before the lookup so that a key without a text gives an empty string, which
    // Joined and SetTitleText can then handle like other text.
    return Platform::Texts().Has(key) ? Localize(key) : std::string();
}

// Puts a space between the parts only when there is a second one: if "enemy" has no text, the kill
// title is the "kill" text alone, with no trailing space.
std::string Joined(std::string_view first, const std::string& second) {
    return second.empty() ? Localized(first) : Localized(first) + " " + second;
}

}  // namespace

// The strings are the names under which the fields and the two button methods are bound, so
// renaming a member in C++ leaves them as they are. Only preview and previewIcon are optional, and
// the code below tests those two before use.
void ObjectivePanel::Describe(Fields& fields) {
    UiComponent::Describe(fields);
    fields("canvas", canvas);
    fields("progressBar", progressBar);
    fields("canvasGroup", canvasGroup);
    fields("titleText", titleText);
    fields("requirementIcon", requirementIcon);
    fields("requirementIconPanel", requirementIconPanel);
    fields("objectiveResourcePanel", objectiveResourcePanel);
    fields("progressText", progressText);
    fields("rewardIcon", rewardIcon);
    fields("rewardText", rewardText);
    fields("animator", animator);
    fields("ticketSprite", ticketSprite);
    fields("animatorEventHandler", animatorEventHandler);
    fields.Optional("preview", preview);
    fields.Optional("previewIcon", previewIcon);
    fields("titleTextUpperPositionY", titleTextUpperPositionY);
    fields("titleTextMiddlePositionY", titleTextMiddlePositionY);
    fields("toolIconSize", toolIconSize);
    fields("otherIconSize", otherIconSize);
    fields("trackingButton", trackingButton);
    fields.Inspect("claimTransitionEnded", _claimTransitionEnded);
    fields.Method("ClaimReward", &ObjectivePanel::ClaimReward);
    fields.Method("ToggleTrackingButton", &ObjectivePanel::ToggleTrackingButton);
}

// Checks the animator against the names this class uses in code. A trigger or event missing from
// it would leave the claim waiting, since ClaimRoutine goes on only once ClaimTransitionEnded has
// set its flag.
void ObjectivePanel::Validate(std::vector<std::string>& problems) {
    UiComponent::Validate(problems);
    // Without an animator there is nothing to check the names against, and the calls below would
    // go through a null reference.
    if (!animator) return;
    animator->RequireParameters({"Claim", "Idle", "Pressed", "Open"}, problems);
    // These names have to match the ones registered in Initialize, letter for letter.
    animator->RequireEvents({"CheckClaimNecessary", "OnCompletedCheckmarkShown", "OnCompletedTitleShown",
                             "ClaimAnimationEnded", "ClaimTransitionEnded"},
                            problems);
}

// Caches the save record, the manager and the header panels that the reward flies to, then hooks
// the claim steps to the animator. The claim is driven by these events: apart from the first
// trigger and the reward's flight, each step starts when the animation reaches its event.
void ObjectivePanel::Initialize() {
    _objectiveSave = SaveManager::I->Objectives();
    _objectiveManager = ObjectiveManager::I;
    _ticketPanel = GameUI::I->ticketPanel;
    _resourcePanel = GameUI::I->resourcePanel;
    _characterPanel = GameUI::I->characterPanel;
    animatorEventHandler->AddCustomEvent("CheckClaimNecessary", {this, &ObjectivePanel::CheckClaimNecessary});
    animatorEventHandler->AddCustomEvent("OnCompletedCheckmarkShown",
                                         {this, &ObjectivePanel::OnCompletedCheckmarkShown});
    animatorEventHandler->AddCustomEvent("OnCompletedTitleShown", {this, &ObjectivePanel::OnCompletedTitleShown});
    animatorEventHandler->AddCustomEvent("ClaimAnimationEnded", {this, &ObjectivePanel::ClaimAnimationEnded});
    animatorEventHandler->AddCustomEvent("ClaimTransitionEnded", {this, &ObjectivePanel::ClaimTransitionEnded});
}

bool ObjectivePanel::Active() const {
    return GetObject()->IsActive();
}

void ObjectivePanel::Show() {
    // SetActive is called only on a real change, so repeated calls to Show do nothing.
    if (!Active()) GetObject()->SetActive(true);
}

void ObjectivePanel::Hide() {
    if (Active()) GetObject()->SetActive(false);
}

// Changes only the alpha and the touch flags; the scene object stays active, unlike with Hide.
void ObjectivePanel::SetVisible(bool value, float delay, bool animate) {
    if (_objectiveManager) _objectiveManager->ObjectivePointerSetVisible();
    // Touches switch at once, even when the fade waits for its delay: a panel on its way out can
    // no longer be tapped while it is still visible.
    canvasGroup->SetBlocksRaycasts(value);
    canvasGroup->SetInteractable(value);
    // An earlier fade, perhaps still in its delay, would otherwise go on writing the alpha and
    // undo the value set below.
    _fade.Kill();
    if (!animate) return canvasGroup->SetAlpha(value ? 1.0f : 0.0f);
    _fade = Tween::Fade(canvasGroup, value ? 1.0f : 0.0f, 0.2f).SetDelay(delay).SetUnscaled();
}

bool ObjectivePanel::DisplayObjectives() {
    return Remotes::Config().objectivesUiSwitch == 0 || SaveManager::I->Settings()->DisplayObjectives();
}

bool ObjectivePanel::OnObjectiveLevel() const {
    return _currentObjectiveData.requirementLevelKey == LevelManager::CurrentLevelId();
}

// A level key without planet data counts as no dungeon, so SetTitleText then picks the
// "exitTheDungeon" text.
bool ObjectivePanel::IsDungeonLevel(const std::string& levelKey) {
    const auto planet = AssetManager::Assets().GetLevelPlanetData(levelKey);
    return planet && planet->type == PlanetType::Dungeon;
}

bool ObjectivePanel::IsAutoClaimActive() {
    return Remotes::Config().objectivesAutoClaim == 1;
}

// Kill is the one type whose progress is counted on the card, as in 3/10; the others are either
// open or done.
bool ObjectivePanel::ShowAmount() const {
    return _currentObjectiveData.requirementType == Requirement::Kill;
}

bool ObjectivePanel::NeedToHideTutorial() const {
    // The canvas's sorting override doubles as the mark that the tutorial veil is up: RaiseVeil
    // sets it and LowerVeil clears it. Setting it for another purpose would make LowerVeil and
    // OnFrame act on a veil that was never raised.
    return canvas->OverrideSorting();
}

void ObjectivePanel::SetObjective(const ObjectiveData& objective) {
    // The record has to be stored first, because the update methods below read it from the field.
    _currentObjectiveData = objective;
    // Makes callbacks of the previous objective stale: a load begun at serial 4 finds 5 here and
    // returns without drawing its picture on the new card.
    ++_objectiveSerial;
    // Forgets the construction that the previous objective was waiting for.
    _awaitedConstruction = nullptr;
    // The last enemy's model is given back before UpdateRequirements may ask for a new one.
    if (preview) preview->ReleasePreview();
    UpdateRequirements();
    UpdateReward();
    UpdateProgressText(true);
}

// Chooses the title, the resource row and the source of the icon by requirement type. A custom
// sprite address takes precedence over the picture that Kill, Gather and the upgrades would load
// by themselves.
void ObjectivePanel::UpdateRequirements() {
    const ObjectiveData& objective = _currentObjectiveData;
    switch (objective.requirementType) {
        case Requirement::Complete:
            SetTitleText(Joined("complete", Localized("construction")));
            return SetConstructionRequirements();
        case Requirement::CompleteStage:
            // The stage index is shown as stored, with nothing added: index 2 gives the
            // "completeStage" text followed by 2.
            SetTitleText(Joined("completeStage", std::to_string(objective.requirementStageIndex)));
            return SetConstructionRequirements();
        case Requirement::Reach:
        case Requirement::Pick:
            SetTitleText(Localized(objective.requirementType == Requirement::Reach ? "reach" : "pick"));
            if (!objective.customSpriteAddress.empty())
                LoadRequirementSprite(AssetReference(objective.customSpriteAddress));
            return ResourcePanelSetVisible(false);
        case Requirement::Kill:
            SetTitleText(Joined("kill", Localized("enemy")));
            ResourcePanelSetVisible(false);
            if (!objective.customSpriteAddress.empty())
                return LoadRequirementSprite(AssetReference(objective.customSpriteAddress));
            return ShowEnemyPreview();
        case Requirement::Gather: return ShowGatherRequirement();
        case Requirement::UpgradeTool: return ShowEquipmentRequirement(true);
        case Requirement::UpgradeArmor: return ShowEquipmentRequirement(false);
    }
}

void ObjectivePanel::ShowGatherRequirement() {
    const ObjectiveData& objective = _currentObjectiveData;
    // The text key is the enum name in lower case, so a resource type needs a text under that key
    // for its name to appear in the title.
    SetTitleText(Joined("gather", Localized(ToLower(EnumName(objective.requirementResourceType)))));
    ResourcePanelSetVisible(true);
    if (!objective.customSpriteAddress.empty())
        return LoadRequirementSprite(AssetReference(objective.customSpriteAddress));
    Icons::LoadResource(objective.requirementResourceType, ResourcePicture::Offer, this, _objectiveSerial,
                        {this, [this](Asset<Sprite> sprite) {
                             // The sprite is set before the pop, so that the animation shows the
                             // new picture and not the last one.
                             requirementIcon->SetSprite(sprite);
                             PopRequirementIcon();
                         }});
}

/// The tool's or armour's own picture, unless the objective names one.
void ObjectivePanel::ShowEquipmentRequirement(bool tool) {
    const ObjectiveData& objective = _currentObjectiveData;
    SetTitleText(Localized(tool ? "upgradeTool" : "upgradeArmor"));
    ResourcePanelSetVisible(true);
    if (!objective.customSpriteAddress.empty())
        return LoadRequirementSprite(AssetReference(objective.customSpriteAddress));
    // Taken before the first of two loads, the data and then its sprite, so one comparison at the
    // end covers a change of objective during either.
    const int serial = _objectiveSerial;
    // Shared by the tool and the armour branch, which differ only in the type of data they load.
    const Action<Asset<Sprite>> show{this, [this, serial](Asset<Sprite> sprite) {
                                         if (serial != _objectiveSerial) return;
                                         requirementIcon->SetSprite(sprite);
                                         PopRequirementIcon();
                                     }};
    if (tool) {
        return AssetManager::LoadAsset<ToolData>(objective.requirementAddress,
                                                 {this,
                                                  [show](Asset<ToolData> data) {
                                                      // If the data fails to load, the chain ends here: no
                                                      // sprite is set and the icon does not pop.
                                                      if (data) data->LoadSprite(show);
                                                  }},
                                                 true);
    }
    AssetManager::LoadAsset<ArmorData>(objective.requirementAddress,
                                       {this,
                                        [show](Asset<ArmorData> data) {
                                            if (data) data->LoadSprite(show);
                                        }},
                                       true);
}

// Shows the enemy as a posed model instead of a sprite, in two steps: load its data, then set up
// the preview. The icon pops only when the model is ready.
void ObjectivePanel::ShowEnemyPreview() {
    // The preview is optional; without one the panel still gets its size, its rotation and its
    // pop.
    if (!preview) return PopRequirementIcon();
    const int serial = _objectiveSerial;
    AssetManager::LoadAsset<NPCData>(_currentObjectiveData.requirementAddress,
                                     {this,
                                      [this, serial](Asset<NPCData> enemy) {
                                          // The objective may change during the load, and setting
                                          // up the old enemy now would take the preview from the
                                          // new one.
                                          if (!enemy || serial != _objectiveSerial) return;
                                          const Orientation& pose = enemy->previewOrientationSmall;
                                          preview->SetupSkinPreview(
                                              enemy, pose.Offset(), pose.Rotation(), pose.Scale(),
                                              {this, [this, serial] {
                                                   // Checked a second time, because the setup reports
                                                   // back through its own callback and the objective
                                                   // may have changed since the first check.
                                                   if (serial != _objectiveSerial) return;
                                                   PopRequirementIcon();
                                                   // With its animator off, the model stands still on
                                                   // the card.
                                                   if (const auto model = preview->GetPreviewAnimator())
                                                       model->SetEnabled(false);
                                               }});
                                      }},
                                     true);
}

void ObjectivePanel::LoadRequirementSprite(const AssetReference& sprite) {
    const int serial = _objectiveSerial;
    AssetManager::LoadAsset<Sprite>(sprite,
                                    {this,
                                     [this, serial](Asset<Sprite> loaded) {
                                         // A failed or outdated load leaves the icon untouched and
                                         // plays no pop.
                                         if (!loaded || serial != _objectiveSerial) return;
                                         requirementIcon->SetSprite(loaded);
                                         PopRequirementIcon();
                                     }},
                                    true);
}

// The caller's title is only a proposal. On another level than the objective's, the player is told
// to enter or exit the dungeon instead; on the right level a custom description replaces the built
// title.
void ObjectivePanel::SetTitleText(const std::string& builtTitle) {
    const ObjectiveData& objective = _currentObjectiveData;
    const auto rect = titleText->GetRectTransform();
    const float y = objective.requirementType == Requirement::Kill ? titleTextUpperPositionY : titleTextMiddlePositionY;
    // Only the height changes; x keeps the value it has in the layout.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    if (!OnObjectiveLevel()) {
        return titleText->SetText(
            Localized(IsDungeonLevel(objective.requirementLevelKey) ? "enterTheDungeon" : "exitTheDungeon"));
    }
    titleText->SetText(objective.customDescriptionKey.empty() ? builtTitle : Localized(objective.customDescriptionKey));
}

// Runs once the picture is in place. Size, tilt and the choice between sprite and preview are set
// anew on each call, since the same icon serves one objective after another.
void ObjectivePanel::PopRequirementIcon() {
    const Requirement type = _currentObjectiveData.requirementType;
    const auto iconRect = requirementIcon->GetRectTransform();
    iconRect->SetSizeDelta(type == Requirement::UpgradeTool ? toolIconSize : otherIconSize);
    // Tools are turned by 45 degrees; the zero for the other types undoes the turn left by an
    // earlier tool objective.
    iconRect->SetLocalEulerAngles({0, 0, type == Requirement::UpgradeTool ? -45.0f : 0.0f});
    // Exactly one of the two pictures is meant to show: the model's image for Kill, the sprite for
    // the rest.
    requirementIcon->SetEnabled(type != Requirement::Kill);
    if (previewIcon) previewIcon->SetEnabled(type == Requirement::Kill);
    _iconPopProcess.Run(
        TransitionLocalScale(requirementIconPanel, AssetManager::Curves().objectiveIconPop).GetTransition(true));
}

void ObjectivePanel::UpdateReward() {
    const ObjectiveData& objective = _currentObjectiveData;
    rewardText->SetText(MathExt::GetNumberWithSuffix(objective.rewardAmount));
    switch (objective.rewardType) {
        case ObjectiveData::RewardType::Ticket: return rewardIcon->SetSprite(ticketSprite);
        case ObjectiveData::RewardType::Prestige: return rewardIcon->SetSprite(AssetManager::Assets().prestigeSprite);
        // A resource's icon has to be requested by type, while the ticket and prestige sprites
        // above are already at hand.
        case ObjectiveData::RewardType::Resource: return Icons::Load(rewardIcon, objective.rewardResourceType);
    }
}

void ObjectivePanel::PreloadReward(const ObjectiveData& upcoming) {
    // Ticket and prestige rewards need no preload, as UpdateReward sets their sprites directly.
    if (upcoming.rewardType != ObjectiveData::RewardType::Resource) return;
    // A first load of a resource's icon takes a moment; the level's cache keeps it once asked for, so that the
    // card's own request later answers at once instead of leaving the reward blank.
    Icons::LoadResource(upcoming.rewardResourceType, ResourcePicture::Icon, this, {this, [](Asset<Sprite>) {}});
}

// Reads the saved amount and passes it on to the text, the bar and the resource row. With 3 of 10
// kills the text is 3/10 and the bar gets 0.3.
void ObjectivePanel::UpdateProgressText(bool animate) {
    const ObjectiveData& objective = _currentObjectiveData;
    const int amount = _objectiveSave->GetObjectiveAmount(objective.objectiveIndex);
    if (objective.requirementType == Requirement::Kill) {
        progressText->SetText(MathExt::GetNumberWithSuffix(amount) + "/" +
                              MathExt::GetNumberWithSuffix(objective.requirementAmount));
    } else {
        progressText->SetText(progressBar ? "0/1" : "");
    }
    // The casts keep the fraction: as integers, 3 / 10 would be 0. The text is written before this
    // call because a full bar replaces it.
    UpdateProgressBar(static_cast<float>(amount) / static_cast<float>(objective.requirementAmount));
    UpdateResourcePanel(amount);
    if (animate && amount != _prevObjectiveAmount) _prevObjectiveAmount = amount;
}

void ObjectivePanel::UpdateProgressBar(float value) {
    // NaN fails this comparison, so an amount of 0 with a requirement of 0 goes on to the full
    // branch.
    if (value < 1) {
        // A running fill tween would overwrite the amount set on the next line.
        _fill.Kill();
        // Gather keeps an empty bar until it is complete: at 40 of 50 it still shows 0, not 0.8.
        progressBar->SetFillAmount(_currentObjectiveData.requirementType == Requirement::Gather ? 0.0f : value);
        return;
    }
    // A requirement of 0 divides to infinity or to an undefined value: both count as full.
    _fill.Kill();
    // Caps overshoot: 12 kills of 10 give 1.2, which fills to 1.
    _fill = Tween::Fill(progressBar, std::isnan(value) ? 1.0f : std::min(value, 1.0f), 0.25f).SetUnscaled();
    // Written for the other types as well as for Kill, so ClaimRewardAnimation puts the kill
    // totals back after its call to this method; the other way round they would be lost.
    progressText->SetText("1/1");
}

void ObjectivePanel::ToggleTrackingButton() {
    if (_objectiveManager) _objectiveManager->ToggleTracking();
}

void ObjectivePanel::OnActivated() {
    UiComponent::OnActivated();
    // The flag starts as true and is false only while a claim runs, so an ordinary activation
    // stops here.
    if (_claimTransitionEnded || !animator) return;
    // The claim was cut off when the panel was deactivated: the trigger starts its animation
    // again, so that the event ClaimRoutine waits for can still come.
    animator->SetTrigger("Claim");
    // The same condition as in CheckClaimNecessary: the card waits for a tap only if claims are
    // not automatic and objectives are displayed.
    animator->SetBool("Idle", !IsAutoClaimActive() && DisplayObjectives());
}

void ObjectivePanel::Teardown() {
    // A veil left standing would keep the interactivity blocker up and the popup queue on hold
    // after the panel is gone. LowerVeil goes through GameUI, which may already be gone at this
    // point.
    if (GameUI::I) LowerVeil();
    // The routine, the pop and the tweens work on this panel's members and must not run on after
    // it.
    _claimRewardProcess.Kill();
    _iconPopProcess.Kill();
    _fade.Kill();
    _fill.Kill();
    // The event is static and outlives the panel, so a handler left in it would be called on a
    // destroyed object.
    Construction::OnConstructionUnlocked.RemoveOwner(this);
    UiComponent::Teardown();
}
