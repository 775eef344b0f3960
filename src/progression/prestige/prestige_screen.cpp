/*
 * Shows the prestige track as a tall scrollable column, a fixed first row followed by rows made
 * from a template, with a progress line placed along it. Once the rewards table is there,
 * FinishInitialization starts the spawning routine, which builds a row near the player's level
 * first and lets two helper routines add the rest frame by frame. Until that routine sets
 * _initialized, opening and updating leave layout, rows and animation alone. While the home
 * tutorial is unfinished, free scrolling and the progress animation stay off.
 */
#include "progression/prestige/prestige_screen.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/planet/home_planet.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige_context_menu.h"
#include "progression/prestige/prestige_reward_unit.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/rewards/fly_animators.h"
#include "ui/widgets/custom_button.h"
#include "world/level/level.h"

namespace Qivra::Prestige {

REGISTER_COMPONENT(PrestigeScreen, GameScreen);

using Data::PrestigeRewards::PrestigeRewardsData;

namespace {

constexpr float CONTENT_TOP_PADDING = 150;
constexpr int HOME_TUTORIAL_COMPLETED = 2;
constexpr float RESOURCE_PANEL_HIDE_DELAY = 0.5f;

}  // namespace

void PrestigeScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("progressLabel", progressLabel);
    fields("contentRect", contentRect);
    fields("holderRect", holderRect);
    fields("viewportRect", viewportRect);
    fields("comingSoonRect", comingSoonRect);
    fields("prestigeProgressRect", prestigeProgressRect);
    fields("progressEffectsRect", progressEffectsRect);
    fields("backGlowRect", backGlowRect);
    fields("blockerCloudsRect", blockerCloudsRect);
    fields("firsPrestigeLevelReward", firsPrestigeLevelReward);
    fields("comingSoonReward", comingSoonReward);
    fields("rowTemplate", rowTemplate);
    fields("movementCurve", movementCurve);
    fields("minAnimationDuration", minAnimationDuration);
    fields("maxAnimationDuration", maxAnimationDuration);
    fields("animationStartDelay", animationStartDelay);
    fields("contextMenu", contextMenu);
    fields.Optional("screenParticles", screenParticles);
    fields("TutorialArrowOakRewardPivot", tutorialArrowOakRewardPivot);
    fields("TutorialArrowPlusTilesPivot", tutorialArrowPlusTilesPivot);
    fields("TutorialArrowLumberWorkerPivot", tutorialArrowLumberWorkerPivot);
    fields("TutorialArrowPortalPivot", tutorialArrowPortalPivot);
    fields("closeButton", closeButton);
    fields.Inspect("initialized", _initialized);
    fields.Inspect("showClouds", _showClouds);
    fields.Inspect("animationRuns", _animationRuns);
    fields.Inspect("animating", _animating);
    fields.Method("CloseButton", &PrestigeScreen::CloseButton);
    fields.Method("TutorialPortalSetup", &PrestigeScreen::TutorialPortalSetup);
    fields.Method("TutorialTreeSetup", &PrestigeScreen::TutorialTreeSetup);
    fields.Method("TutorialTileSetup", &PrestigeScreen::TutorialTileSetup);
    fields.Method("PlayLumberWorkerTutorial", &PrestigeScreen::PlayLumberWorkerTutorial);
}

void PrestigeScreen::Teardown() {
    EventManager::UI.OnPopUpOpened.RemoveOwner(this);
    EventManager::UI.OnPopUpClosed.RemoveOwner(this);
    GameScreen::Teardown();
}

void PrestigeScreen::Initialize(Ref<GameUI> gameUI) {
    EventManager::UI.OnPopUpClosed.Add({this, &PrestigeScreen::OnPopUpClosed});
    EventManager::UI.OnPopUpOpened.Add({this, &PrestigeScreen::OnPopUpOpened});
    GameScreen::Initialize(gameUI);
    // Home planets and hubs load the table as they set up; elsewhere the screen loads it itself.
    const auto level = LevelManager::CurrentLevel;
    const auto planet = level ? level->GetLevelPlanetData() : nullptr;
    const bool tableLevel = planet && (planet->type == PlanetType::Home || planet->type == PlanetType::Hub);
    // Even on a home planet or hub the table may not be there yet; the load below then leads to
    // FinishInitialization through its callback.
    if (tableLevel && AssetManager::Assets().prestigeRewardsData) return FinishInitialization();
    AssetManager::Assets().LoadPrestigeRewards({this, &PrestigeScreen::FinishInitialization});
}

void PrestigeScreen::OnPopUpClosed() {
    for (const auto& particles : screenParticles) {
        particles->SetActive(true);
        particles->Play();
    }
}

void PrestigeScreen::OnPopUpOpened() {
    for (const auto& particles : screenParticles) {
        particles->Stop();
        particles->SetActive(false);
    }
}

void PrestigeScreen::FinishInitialization() {
    const auto& table = AssetManager::Assets().prestigeRewardsData;
    // Reached both directly and from the load's callback, so a run that is in progress or already
    // finished must not spawn the rows a second time.
    if (!table || _spawnProcess.Running() || _initialized) return;
    _rewardsData = table.Get();
    // With 10 levels the clouds show up to level 7 (9 < 10) and are gone from level 8 on.
    _showClouds = PrestigeRewardsData::CurrentLevel() + 2 < _rewardsData->LevelCount();
    _spawnProcess.Run(SpawnPrestigeUnits());
}

float PrestigeScreen::RowHeight() const {
    return rowTemplate->GetRectTransform()->Size().y;
}

float PrestigeScreen::FirstRowHeight() const {
    return firsPrestigeLevelReward->GetRectTransform()->Size().y;
}

// Places the clouds and sizes the scroll content, again on each opening because the level may have
// changed. At level 3 of 10 the clouds go to f + 6h plus BottomOffset, where row 7 starts, and the
// content has room for the first row and 7 more. At level 8 there are no clouds, and it has room
// for the first row and the other 9.
void PrestigeScreen::Layout() {
    const int levels = _rewardsData->LevelCount();
    const int level = SaveManager::I->Prestige()->PrestigeLevel();
    _showClouds = level + 2 < levels;
    const float f = FirstRowHeight();
    const float h = RowHeight();
    int rows = levels - 1;
    if (_showClouds) {
        blockerCloudsRect->SetAnchoredPosition({0, f + h * static_cast<float>(level + 3) + BottomOffset});
        rows = level + 4;
    }
    const float height =
        comingSoonRect->Size().y + f + h * static_cast<float>(rows) + BottomOffset + CONTENT_TOP_PADDING;
    contentRect->SetSize({contentRect->Size().x, height});
    blockerCloudsRect->GetObject()->SetActive(_showClouds);
}

Ref<PrestigeUnit> PrestigeScreen::SpawnRow(int index, float y) {
    const Ref<PrestigeUnit> row = Instantiate(rowTemplate, contentRect->GetTransform());
    row->GetObject()->SetName("row" + std::to_string(index));
    row->SetActive(true);
    row->GetRectTransform()->SetAnchoredPosition({0, y});
    // The row is given the address of a track entry, which holds good only while the track vector
    // is not rebuilt or resized.
    row->Setup(index, &_rewardsData->PrestigeRewards()[index]);
    row->Refresh();
    return row;
}

// Builds outward from the player's position: one row near the current level, then the line and the
// scroll position, then the remaining rows over later frames. The track needs at least one level,
// because entry 0 is read and the clamp below needs an upper bound that is not under 0.
Routine PrestigeScreen::SpawnPrestigeUnits() {
    const int levels = _rewardsData->LevelCount();
    const float f = FirstRowHeight();
    const float h = RowHeight();
    comingSoonRect->GetObject()->SetActive(false);
    blockerCloudsRect->GetObject()->SetActive(false);
    Layout();
    // One slot more than there are levels, for the coming soon row. A slot stays null until its
    // row is in place, so loops over _rows test for that.
    _rows.assign(levels + 1, nullptr);
    _rows[0] = firsPrestigeLevelReward;
    firsPrestigeLevelReward->GetRectTransform()->SetAnchoredPosition({0, BottomOffset});
    firsPrestigeLevelReward->Setup(0, &_rewardsData->PrestigeRewards()[0]);

    const auto save = SaveManager::I->Prestige();
    // Widened, since a damaged save may hold the smallest level there is.
    const std::int64_t lowestLevel = std::min(save->PrestigeLevel(), save->LastPrestigeLevel());
    // Starts one level below the lower of the current and the last level: with 5 now and 3 before,
    // row 2 comes first.
    const int firstIndex = static_cast<int>(std::clamp<std::int64_t>(lowestLevel - 1, 0, levels - 1));
    Ref<PrestigeUnit> first = firsPrestigeLevelReward;
    if (firstIndex > 0) {
        // Row 1 starts where the first row's height f ends, and each later one is h further: row 3
        // is at f + 2h, plus BottomOffset.
        first = SpawnRow(firstIndex, f + h * static_cast<float>(firstIndex - 1) + BottomOffset);
    } else {
        first->Refresh();
    }
    _rows[firstIndex] = first;
    first->Appear(false, 0);

    // Only the start row and the fixed first row are in place yet, so the position can't be read
    // off the others. The line goes to the current experience, while the scroll position below
    // goes to the saved one.
    const Vector2 line = GetPrestigeLinePositionOnUnspawnedRewards(LineLevel(PrestigeRewardsData::CurrentExperience()),
                                                                   PrestigeRewardsData::CurrentExperience());
    prestigeProgressRect->SetAnchoredPosition(line);
    progressEffectsRect->SetAnchoredPosition(line);
    SetScrollPosition(GetPrestigeLinePositionOnUnspawnedRewards(LineLevel(PrestigeRewardsData::SavedExperience()),
                                                                PrestigeRewardsData::SavedExperience()));

    // Reset before the routines start: with firstIndex 0 or 1, SpawnDownwards has no frame to wait
    // for and may be done at once, and a reset after that would keep this routine waiting for
    // ever.
    _upwardsDone = _downwardsDone = false;
    _spawnUpProcess.Run(SpawnUpwards(firstIndex, first));
    _spawnDownProcess.Run(SpawnDownwards(firstIndex, first));

    co_yield Wait::NextFrame();
    prestigeProgressRect->GetTransform()->SetAsLastSibling();
    progressEffectsRect->GetTransform()->SetAsFirstSibling();
    blockerCloudsRect->GetObject()->SetActive(_showClouds);
    blockerCloudsRect->GetTransform()->SetAsLastSibling();
    while (!_upwardsDone) co_yield Wait::NextFrame();
    while (!_downwardsDone) co_yield Wait::NextFrame();

    // From here on Open and OnUpdate work with the rows, which is why both helper routines have to
    // be done first.
    _initialized = true;
    _shownViewportHeight = viewportRect->Size().y;
    // Catches up for a screen that was opened while rows were still spawning, when Open could not
    // start the animation itself.
    if (ActiveInHierarchy() && !Animating() && HomeTutorialCompleted()) StartProgressAnimation();
    SetPrestigeLineOnPlace();
}

Routine PrestigeScreen::SpawnUpwards(int firstIndex, Ref<PrestigeUnit> first) {
    const int levels = _rewardsData->LevelCount();
    const float h = RowHeight();
    float y = first->GetRectTransform()->AnchoredPosition().y;
    // The first row has its own height, so y starts one h too low and the loop's first step
    // corrects it: with f 400 and h 250, y is 150 and then 400, plus BottomOffset.
    if (firstIndex == 0) y = FirstRowHeight() + BottomOffset - h;
    int k = 0;
    for (int i = firstIndex + 1; i < levels; ++i) {
        co_yield Wait::NextFrame();
        y += h;
        const Ref<PrestigeUnit> row = SpawnRow(i, y);
        row->GetTransform()->SetSiblingIndex(first->GetTransform()->SiblingIndex());
        _rows[i] = row;
        row->Appear(true, k++);
    }
    // When the start row is the top level, the loop has not run and this is the start row itself,
    // which was stored before this routine began.
    const Ref<PrestigeUnit> last = _rows[levels - 1];
    comingSoonRect->GetObject()->SetActive(true);
    comingSoonRect->SetAnchoredPosition({0, last->GetRectTransform()->AnchoredPosition().y + h});
    comingSoonRect->GetTransform()->SetAsFirstSibling();
    comingSoonReward->comingSoon = true;
    comingSoonReward->Setup(levels, nullptr);
    _rows[levels] = comingSoonReward;
    _upwardsDone = true;
}

Routine PrestigeScreen::SpawnDownwards(int firstIndex, Ref<PrestigeUnit> first) {
    const float h = RowHeight();
    float y = first->GetRectTransform()->AnchoredPosition().y;
    // Counts from 1 because the start row has already appeared with 0. From start row 3, rows 2
    // and 1 get 1 and 2, and the first row gets 3.
    int k = 1;
    // Stops at 1, since row 0 is a fixed object and not spawned from the template.
    for (int i = firstIndex - 1; i >= 1; --i) {
        co_yield Wait::NextFrame();
        y -= h;
        const Ref<PrestigeUnit> row = SpawnRow(i, y);
        row->GetTransform()->SetSiblingIndex(first->GetTransform()->SiblingIndex() + 1);
        _rows[i] = row;
        row->Appear(false, k++);
    }
    // With a start index of 0, SpawnPrestigeUnits has already refreshed the first row and made it
    // appear.
    if (firstIndex > 0) {
        firsPrestigeLevelReward->Refresh();
        firsPrestigeLevelReward->Appear(false, k);
        firsPrestigeLevelReward->GetTransform()->SetAsLastSibling();
    }
    _downwardsDone = true;
}

void PrestigeScreen::Open(bool animate) {
    if (Opened()) return;
    GameScreen::Open(animate);
    _tutorialPivot = nullptr;
    if (_gameUI && _gameUI->resourcePanel) _gameUI->resourcePanel->Hide(true);
    _shownViewportHeight = viewportRect->Size().y;
    progressLabel->SetText(MathExt::FormatNumber(SaveManager::I->Prestige()->PrestigeExperience(), RoundingType::Down));
    // Before that, the spawning routine does the layout and places the line itself.
    if (_initialized) {
        Layout();
        SetPrestigeLineOnPlace();
        RefreshRewards();
    }
    // In the tutorial the screen takes input but does not scroll, and the early return also keeps
    // the progress animation from starting.
    if (!HomeTutorialCompleted()) {
        scrollRect->SetEnabled(false);
        TakeInput(true);
        return;
    }
    scrollRect->SetEnabled(true);
    holderRect->SetAnchoredPosition(Vec2::ZERO);
    if (_initialized && !Animating()) StartProgressAnimation();
}

void PrestigeScreen::TakeInput(bool take) {
    if (_canvasGroup) _canvasGroup->SetInteractable(take);
}

bool PrestigeScreen::HomeTutorialCompleted() const {
    // Tested for equality, so a stage other than 2, higher ones included, counts as unfinished.
    return SaveManager::I->Home()->TutorialStage() == HOME_TUTORIAL_COMPLETED;
}

void PrestigeScreen::OnUpdate() {
    GameScreen::OnUpdate();
    // While an animation runs the new height is not recorded, so the change is noticed on the
    // first update after it ends.
    if (_initialized && !Animating() && viewportRect->Size().y != _shownViewportHeight) {
        // Turning the device changes the view's height: the line, or what the tutorial points at, stays in view.
        _shownViewportHeight = viewportRect->Size().y;
        if (!HomeTutorialCompleted() && _tutorialPivot) {
            ShowTutorialPivot(_tutorialPivot, _tutorialRaised);
        } else if (HomeTutorialCompleted()) {
            SetScrollPosition(prestigeProgressRect->AnchoredPosition());
        }
    }
    if (_initialized) {
        const float y = contentRect->AnchoredPosition().y;
        const float height = viewportRect->Size().y;
        for (const auto& row : _rows) {
            if (row) row->GetObject()->SetActive(row->NearView(y, height));
        }
    }
    const auto& touches = Input::Touches();
    const bool held =
        !touches.empty() && touches[0].phase != TouchPhase::Ended && touches[0].phase != TouchPhase::Canceled;
    // Only the first touch counts, and the menu is hidden on every frame that touch stays down,
    // not just on the press.
    if (held) contextMenu->Hide();
}

void PrestigeScreen::RefreshRewards() {
    for (const auto& row : _rows) {
        if (row) row->Refresh();
    }
}

void PrestigeScreen::Close(bool animate) {
    if (_gameUI && _gameUI->CurrentScreenIs(GameScreenType::HomeEditor)) {
        if (const auto editor = _gameUI->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor))
            editor->OpenTab(editor->CurrentTabType(), {.animate = true}, {});
    }
    contextMenu->Hide();
    GameScreen::Close(animate);
}

// Leaves by opening another screen instead of calling Close. Outside the main menu, a missing
// level or home planet counts as not editing and leads to Gameplay.
void PrestigeScreen::CloseButton() {
    if (GameManager::I->CurrentGameState() == GameState::MainMenu) return _gameUI->OpenScreen(GameScreenType::MainMenu);
    const auto level = LevelManager::CurrentLevel;
    const auto home = level ? level->GetHomePlanet() : nullptr;
    const bool editing = home && home->EditMode() != HomePlanet::EditModeType::None;
    _gameUI->OpenScreen(editing ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
}

void PrestigeScreen::ResourceFly(Ref<PrestigeRewardUnit> rewardUnit, const PrestigeReward& reward) {
    // The shared flight sends at most 40 particles and gives an amount of 0 a share of 0.
    const int amount = std::max(0, reward.GetAmount());
    const Vector3 from = rewardUnit->GetTransform()->Position();
    // Bucks have their own flight and need neither a resource type nor the resource panel.
    if (reward.RewardType() == PrestigeRewardType::Bucks) return TicketFlyAnimation::Fly(amount, from);
    const ResourceType type = AssetManager::Assets().GetProductDataResourceType(reward.GetResourceKey());
    if (type == ResourceType::None) return;
    // The panel shows for the flight only; the screen keeps it hidden otherwise.
    ResourceFlyAnimator::Fly(type, amount, from, {this, [this] {
                                                      const Ref<ResourcePanel> panel = _gameUI->resourcePanel;
                                                      panel->HideAfterDelay(panel->ShowIndex(),
                                                                            RESOURCE_PANEL_HIDE_DELAY);
                                                  }});
}

void PrestigeScreen::ShowContextMenu(const std::string& text, Ref<RectTransform> parent, Vector2 offset,
                                     float pivotOffset) {
    contextMenu->Show(text, parent, offset, pivotOffset);
}

// Goes through the claims in the save and gives the claimed blueprint rewards again; claimed
// rewards of other types are left alone. Does nothing until the table has been taken over.
void PrestigeScreen::SynchronizeRewards() {
    if (!_rewardsData) return;
    const auto save = SaveManager::I->Prestige();
    auto& progression = save->PrestigeRewardProgression();
    auto& levels = _rewardsData->PrestigeRewards();
    // The smallest of the three bounds the walk: 10 saved levels, 4 reached and a track of 8 give
    // 4 steps, and 0 or less gives none.
    const int steps = std::min(
        {static_cast<int>(progression.size()), save->MaxPrestigeLevelReached(), static_cast<int>(levels.size())});
    const auto giveBlueprint = [](PrestigeReward& reward) {
        if (reward.RewardType() == PrestigeRewardType::Blueprint) reward.GiveReward();
    };
    for (int i = 0; i < steps; ++i) {
        const auto& step = progression[i];
        if (step.rewardClaimed) giveBlueprint(levels[i].LevelReward().FreeReward());
        auto& intermediate = levels[i].IntermediateRewards();
        for (int j = 0; j < static_cast<int>(intermediate.size()); ++j) {
            // The size test comes first because a saved claim list may be shorter than the level's
            // slots, and a missing claim counts as not claimed.
            if (j < static_cast<int>(step.freeIntermediateClaimed.size()) && step.freeIntermediateClaimed[j])
                giveBlueprint(intermediate[j].FreeReward());
            if (j < static_cast<int>(step.paidIntermediateClaimed.size()) && step.paidIntermediateClaimed[j])
                giveBlueprint(intermediate[j].PaidReward());
        }
    }
}

void PrestigeScreen::CloseButtonSetActive(bool value, bool animate) {
    if (value) return closeButton->Enable(animate);
    closeButton->Disable(animate, true);
}

}  // namespace Qivra::Prestige
