/*
 * Fills and times a pop-up that announces an upgrade or a prestige reward. A SetUp overload resets
 * the lines through BasicSetup and then asks for models, sprites and texts, which may arrive
 * later. Open starts Display, which waits for _duration and then either makes way for a following
 * pop-up of the same type or triggers the closing animation. Open also hides the objective panel,
 * and Close brings it back where objectives are displayed.
 */
#include "characters/equipment/collect_pop_up.h"

#include "characters/equipment/armor.h"
#include "characters/equipment/tool.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/math_ext.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_panel.h"
#include "progression/prestige/prestige_reward.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/repository_collection.h"
#include "shell/repositories/tool_repository.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"

REGISTER_COMPONENT(CollectPopUp);

using Pawns::Attributes::AttributeModifierType;

namespace {

// Validate holds the stat lines to this count, because a reward writes to the last one by index.
constexpr std::size_t STAT_LINES = 3;

template <class Entity>
float StatOf(const Shared<Entity>& entity, AttributeModifierType type) {
    // A missing entity counts as 0, so a first tool shows its whole stat as the gain. The lower
    // end of the range stands for the stat.
    return entity ? Pawns::Attributes::AttributeUtils::GetValue(entity->attributeModifiers, type).min : 0;
}

}  // namespace

void CollectPopUp::Stats::Describe(Fields& fields) {
    fields("sceneObject", sceneObject);
    fields("baseAmount", baseAmount);
    fields("increaseAmount", increaseAmount);
    fields("statIcon", statIcon);
}

// The increase and the icon are switched on even when the line goes off. The text Setup may have
// hidden them, and the numeric Setup does not show them again.
void CollectPopUp::Stats::Enabled(bool on) const {
    increaseAmount->SetActive(true);
    statIcon->SetActive(true);
    sceneObject->SetActive(on);
}

void CollectPopUp::Stats::Setup(const std::string& base, Color color, const std::string& increase,
                                const Asset<Sprite>& sprite) const {
    baseAmount->SetText(base);
    baseAmount->SetColor(color);
    // A blank increase is hidden, or a lone plus sign would remain.
    increaseAmount->SetActive(!Trim(increase).empty());
    increaseAmount->SetText("+" + increase);
    statIcon->SetActive(static_cast<bool>(sprite));
    statIcon->SetSprite(sprite);
}

void CollectPopUp::Stats::Setup(int base, int increase, const Asset<Sprite>& sprite) const {
    baseAmount->SetText(MathExt::FormatNumber(base));
    increaseAmount->SetText("+" + MathExt::FormatNumber(increase));
    statIcon->SetSprite(sprite);
}

void CollectPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("preview", preview);
    fields("icon", icon);
    fields.Optional("background", background);
    fields("typeText", typeText);
    fields("levelText", levelText);
    fields("animator", animator);
    fields("stats", stats);
    fields("healthIcon", healthIcon);
    fields("damageIcon", damageIcon);
    fields("defaultDuration", defaultDuration);
    fields("toolOrientation", toolOrientation);
    fields("armorOrientation", armorOrientation);
    fields("helmetOrientation", helmetOrientation);
    fields("rotation", rotation);
    fields("prestigeSkillColor", prestigeSkillColor);
    fields.Method("SetCloseAnimatorTrigger", &CollectPopUp::SetCloseAnimatorTrigger);
}

void CollectPopUp::Validate(std::vector<std::string>& problems) {
    if (stats.size() != STAT_LINES) problems.push_back("it needs three stat lines");
    // These are the triggers fired below through AnimHash.
    if (animator) animator->RequireParameters({"Pop", "Hide", "Close", "InstantClose"}, problems);
}

void CollectPopUp::BasicSetup(float duration, bool showModel) {
    _duration = duration > 0 ? duration : defaultDuration;
    // Without this reset, a reused pop-up would run past its last line and at() would throw.
    _gainsShown = 0;
    for (const Stats& line : stats) line.Enabled(false);
    preview->SetActive(showModel);
    icon->SetActive(!showModel);
    // ShowModel gives up when the preview has no scene, and a template may arrive before Open is
    // called.
    if (showModel) preview->Setup();
}

void CollectPopUp::SetUp(Shared<ToolEntity> currentTool, Shared<ToolEntity> upgradeTool, float duration) {
    BasicSetup(duration, true);
    upgradeTool->GetToolTemplate({this, [this](Template<Tool> tool) { ShowModel(tool, toolOrientation); }});
    ShowUpgradeTitle(EnumName(upgradeTool->type), upgradeTool->level);
    using enum AttributeModifierType;
    // Damage is offered first and takes the first line if it rose. Otherwise health moves up into
    // that line.
    ShowGain(StatOf(currentTool, Damage), StatOf(upgradeTool, Damage), damageIcon);
    ShowGain(StatOf(currentTool, Health), StatOf(upgradeTool, Health), healthIcon);
}

void CollectPopUp::SetUp(Shared<ArmorEntity> currentArmor, Shared<ArmorEntity> upgradeArmor, float duration) {
    BasicSetup(duration, true);
    const Orientation orientation = upgradeArmor->type == ArmorType::Helmet ? helmetOrientation : armorOrientation;
    upgradeArmor->GetArmorTemplate({this, [=, this](Template<Armor> armor) { ShowModel(armor, orientation); }});

    // The title and the gain wait for the upgrade to be fetched again by its id and use that
    // answer, while the current armor is compared as it was passed in.
    const auto showStats = [this, currentArmor](Shared<ArmorEntity> fresh) {
        ShowUpgradeTitle(EnumName(fresh->type), fresh->level);
        using enum AttributeModifierType;
        ShowGain(StatOf(currentArmor, Health), StatOf(fresh, Health), healthIcon);
    };
    AssetManager::Repositories().armor->Get(upgradeArmor->Id(), {this, showStats});
}

void CollectPopUp::SetUp(const PrestigeReward& reward, bool showBackground, float duration) {
    BasicSetup(duration, false);
    if (background) background->SetActive(showBackground);
    reward.SetOfferSprite({this, [this](Asset<Sprite> sprite) { icon->SetSprite(sprite); }});
    reward.GetRewardTitle({this, [this](std::string title) { levelText->SetText(title); }});
    reward.GetRewardDescription({this, [this](std::string description) { typeText->SetText(description); }});
    const bool skill = reward.RewardType() == PrestigeRewardType::Skill;
    reward.SetAmountString({this, [this, skill](std::string amount, Asset<Sprite> sprite) {
                                const Stats& line = stats.at(STAT_LINES - 1);
                                // Enabled comes before Setup, since it turns the icon and the
                                // increase on and would undo what Setup hides.
                                line.Enabled(true);
                                line.Setup(amount, skill ? prestigeSkillColor : Color::WHITE, "", sprite);
                            }});
}

// The type's name serves as a localization key, so a renamed enum value needs its text renamed
// too.
void CollectPopUp::ShowUpgradeTitle(std::string_view typeName, int level) {
    typeText->SetText(Localize("upgraded", Localize(typeName)));
    // Levels count from 0 but are shown from 1: level 4 reads as 5.
    levelText->SetText(Format("{0} {1}", Localize("level"), level + 1));
}

void CollectPopUp::ShowGain(float current, float upgraded, const Asset<Sprite>& sprite) {
    // From 10 to 15 the line shows 10 and +5. An equal or lower stat shows nothing and uses up no
    // line.
    const int increase = Math::ToInt(upgraded - current);
    if (increase <= 0) return;
    const Stats& line = stats.at(_gainsShown++);
    line.Enabled(true);
    line.Setup(Math::ToInt(current), increase, sprite);
}

void CollectPopUp::ShowModel(Ref<EquipmentPiece> original, const Orientation& orientation) {
    // Models are kept in the preview under the original's name, so when Show finds one no second
    // copy is built.
    if (!original || !preview->GetScene() || preview->Show(original->Name())) return;
    // On a turntable, so that it spins about the upright however it is posed.
    const Ref<SceneObject> turntable = SceneObject::Create(original->Name());
    const Ref<EquipmentPiece> copy = Instantiate(original, turntable->GetTransform());
    copy->GetTransform()->SetPose(orientation.Offset(), orientation.Rotation());
    copy->GetTransform()->SetLocalScale(orientation.Scale());
    // The copy is only looked at: a running animator could overwrite the pose just set.
    copy->GetAnimator()->SetEnabled(false);
    copy->SetEnabled(false);
    const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(turntable);
    // The pose already sits on the copy, so the turntable gets a neutral orientation; passing it
    // here as well would apply it twice.
    model->Initialize(preview->GetScene(), Orientation());
    model->SetRotation(rotation);
    preview->Add(original->Name(), model);
}

void CollectPopUp::Open(bool onTop, int orderInLayer) {
    if (Opened()) animator->SetTrigger(AnimHash::POP);
    if (const auto screen = GameUI::I->GetGameplayScreen<GameplayScreen>())
        screen->GetObjectivePanel()->SetVisible(false, 0, true);
    preview->Setup();
    PopUp::Open(onTop, orderInLayer);
    // Other types that share this code do not raise the event.
    if (Type() == PopUpType::CollectPopUp) OnOpen.Raise();
    // A wait in progress is not restarted. After a hand-over the routine has been stopped, so the
    // next opening gets a full wait.
    if (!_displayRoutine.Running()) _displayRoutine = StartRoutine(Display());
}

Routine CollectPopUp::Display() {
    // Unscaled time lets the pop-up run out even while the game is paused.
    co_yield Wait::UnscaledSeconds(_duration);
    const auto next = _popUpManager->NextPopUpInSequence();
    // With one of the same type next in line, this one takes the Hide trigger instead of Close.
    if (next && next->type == Type()) {
        SetSkip(true);
        // This stops the very routine that is running, so it has to be the last step.
        ReleasePopUp(true);
    } else {
        animator->SetTrigger(AnimHash::CLOSE);
    }
}

void CollectPopUp::SetCloseAnimatorTrigger() {
    // The wait ends first, or it could fire a second closing trigger after the instant one.
    _displayRoutine.Stop();
    animator->SetTrigger(AnimHash::INSTANT_CLOSE);
}

void CollectPopUp::ReleasePopUp(bool hide) {
    if (hide) animator->SetTrigger(AnimHash::HIDE);
    preview->Release();
    _displayRoutine.Stop();
}

void CollectPopUp::Close() {
    // Releases the preview and the wait without the Hide trigger, which belongs to the hand-over.
    ReleasePopUp(false);
    PopUp::Close();
    if (Type() == PopUpType::CollectPopUp) OnClose.Raise();
    using Step = HomeTutorialSteps;
    // The chain ends at the first Advance that answers true, so one closing moves the tutorial by
    // at most one step.
    HomeTutorialManager::Advance(Step::PrestigeClaimOakPopup, Step::SelectFirstTreeCategory) ||
        HomeTutorialManager::Advance(Step::PrestigeClaimTilePopup, Step::PrestigeClaimLumberWorker) ||
        HomeTutorialManager::Advance(Step::PrestigeClaimLumberWorkerPopup, Step::SelectLumberWorkerTile);
    const auto screen = GameUI::I->GetGameplayScreen<GameplayScreen>();
    // Without a current level this counts as not being home, and the panel may return.
    const bool home = LevelManager::CurrentLevel && LevelManager::CurrentLevel->GetHomePlanet();
    if (screen && !home && ObjectivePanel::DisplayObjectives()) screen->GetObjectivePanel()->SetVisible(true, 0, true);
    if (ObjectiveManager::I) ObjectiveManager::I->ShowObjectivePanel();
}
