/*
 * Queues the ids of completed achievements and plays them one after another through a single
 * process. Enqueue filters what enters the queue, Show starts a sequence if the process is free,
 * and OnShowCompleted starts the next until the queue is empty. Within a sequence the animator's
 * events drive `state`, and the routine waits on it. The delay after opening uses the same
 * process, so completions that arrive meanwhile wait in the queue.
 */
#include "progression/achievements/achievement_completed_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "platform/texts/texts.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_store_services.h"
#include "progression/achievements/library/achievement_system.h"
#include "ui/core/game_screen_type.h"
#include "ui/core/game_ui.h"

namespace UI::Elements {

REGISTER_COMPONENT(AchievementCompletedPanel);

using Qivra::Achievements::AchievementManager;
using LibraryEntity = Vornack::Achievements::AchievementEntity;

void AchievementCompletedPanel::Describe(Fields& fields) {
    fields("rarityIcons", rarityIcons);
    fields("achievementIcon", achievementIcon);
    fields("achievementNameText", achievementNameText);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("delayBeforeShowWhenOpened", delayBeforeShowWhenOpened);
    fields("showDuration", showDuration);
    fields.Inspect("state", state);
}

void AchievementCompletedPanel::Validate(std::vector<std::string>& problems) {
    if (!animator) return;
    animator->RequireParameters({"Show", "Hide", "Idle"}, problems);
    // Without them the sequence never moves on.
    animator->RequireEvents({"OnShown", "OnHidden"}, problems);
}

void AchievementCompletedPanel::Initialize() {
    animatorEventHandler->AddCustomEvent("OnShown", {this, [this] { state = State::Shown; }});
    animatorEventHandler->AddCustomEvent("OnHidden", {this, [this] { state = State::Hidden; }});
    // Without a system nothing is subscribed, and `_subscribed` stays false so that Teardown skips
    // the removal.
    if (!AchievementManager::I || !AchievementManager::I->HasSystem()) return;
    AchievementManager::I->System().EventHandler().AddOnCompleted({this, &AchievementCompletedPanel::OnCompleted});
    _subscribed = true;
    const auto entity = AchievementManager::I->GetEntityToShowWhenOpened();
    // The entity may be absent, which Enqueue accepts. It is only queued here; Setup's delay leads
    // to the show.
    Enqueue(entity.Get());
}

void AchievementCompletedPanel::Teardown() {
    if (!_subscribed || !AchievementManager::I || !AchievementManager::I->HasSystem()) return;
    AchievementManager::I->System().EventHandler().RemoveOnCompleted({this, &AchievementCompletedPanel::OnCompleted});
}

void AchievementCompletedPanel::OnDeactivated() {
    // The delay and the show share this process, so one call ends whichever is running.
    showProcess.Kill();
}

void AchievementCompletedPanel::Setup() {
    animator->SetTrigger("Idle");
    animator->Update(0);
    // The show follows the delay's end, once the process is free for it.
    showProcess.Run(Delay(), {this, &AchievementCompletedPanel::Show});
}

Routine AchievementCompletedPanel::Delay() {
    co_yield Wait::Seconds(delayBeforeShowWhenOpened);
}

void AchievementCompletedPanel::Enqueue(const LibraryEntity* entity) {
    // These checks apply on entry only; an id already in the queue is shown without repeating
    // them.
    if (Qivra::Achievements::AchievementStoreServices::IsConnected()) return;
    if (!AchievementManager::AchievementsEnabled() || !entity) return;
    if (!Qivra::Achievements::GameEntity(*entity).Visible()) return;
    // Only waiting ids count as duplicates. One that has been taken out for its show can be queued
    // again.
    if (std::ranges::find(ids, entity->Id()) != ids.end()) return;
    ids.push_back(entity->Id());
}

void AchievementCompletedPanel::OnCompleted(LibraryEntity& entity) {
    Enqueue(&entity);
    // On other screens the id stays queued until the next Setup or a completion during gameplay.
    if (GameUI::I && GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) Show();
}

void AchievementCompletedPanel::Show() {
    if (ids.empty() || showProcess.Running()) return;
    showProcess.Run(ShowSequence(), {this, &AchievementCompletedPanel::OnShowCompleted});
}

Routine AchievementCompletedPanel::ShowSequence() {
    if (ids.empty()) co_return;
    const std::string id = ids.front();
    ids.pop_front();
    Fill(id);
    // The state must change before the wait: it starts out as Shown, which would end the wait for
    // the frame's appearance at once.
    state = State::Showing;
    animator->SetTrigger("Show");
    co_yield Wait::Until([this] { return state == State::Shown; });
    co_yield Wait::Seconds(showDuration);
    state = State::Hiding;
    animator->SetTrigger("Hide");
    co_yield Wait::Until([this] { return state == State::Hidden; });
}

void AchievementCompletedPanel::OnShowCompleted() {
    if (!ids.empty()) {
        // Show returns early while the process is running, so this chain relies on the process
        // being free by the time it calls back.
        Show();
    } else {
        animator->SetTrigger("Idle");
    }
}

void AchievementCompletedPanel::Fill(const std::string& id) {
    const auto entity = AchievementManager::I ? AchievementManager::I->Get(id) : nullptr;
    if (!entity) return;
    const auto& record = entity->GameRecord();
    ShowRarity(rarityIcons, record.RarityType());
    record.LoadIconSprite({this, [this](Asset<Sprite> icon) { achievementIcon->SetSprite(icon); }});
    achievementNameText->SetText(Localize(record.DisplayNameKey()));
}

}  // namespace UI::Elements
