/*
 * Builds the achievement system over the save, feeds it from updaters and requests, and reports
 * completed achievements to the store services. Initialize sets everything up and may run the
 * one-time retroactive update; later each completed save recomputes the values. Both a completion
 * and a completed save end in Store. The developer controls change static or saved flags and
 * restart the scene, so that their effect comes through the next Initialize.
 */
#include "progression/achievements/achievement_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/engine.h"
#include "online/auth/auth_manager.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/achievement_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/achievements/achievement_listing.h"
#include "progression/achievements/achievement_repository.h"
#include "progression/achievements/achievement_store_services.h"
#include "progression/achievements/library/achievement_system.h"
#include "progression/achievements/library/update_achievement_value_command.h"
#include "progression/achievements/updaters/achievement_updaters.h"
#include "progression/achievements/updaters/retroactive_updaters.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace Qivra::Achievements {

REGISTER_COMPONENT(AchievementManager);
REGISTER_COMPONENT(AchievementTrigger);

using LibraryEntity = Vornack::Achievements::AchievementEntity;
using Vornack::Achievements::AchievementEventHandler;
using Vornack::Achievements::AchievementSystem;
using Vornack::Achievements::AchievementTimeProvider;
using Vornack::Achievements::IAchievementEventHandler;

namespace {

/// A new run starts with updates allowed.
const FrameHook FORGET_RUN(FramePhase::Shutdown, [] { AchievementManager::UpdateAllowed = true; });

}  // namespace

void AchievementManager::Describe(Fields& fields) {
    fields("data", data);
    fields("updaters", updaters);
    fields("retroactiveUpdaters", retroactiveUpdaters);
    fields.Method("ToggleUpdateAllowed", &AchievementManager::ToggleUpdateAllowed);
    fields.Method("OpenSystemAchievements", &AchievementManager::OpenSystemAchievements);
    fields.Method("CompleteNextAchievement", &AchievementManager::CompleteNextAchievement);
    fields.Method("ExecuteAdditiveRetroactiveUpdate", &AchievementManager::ExecuteAdditiveRetroactiveUpdate);
    fields.Method("Set", &AchievementManager::Set);
}

void AchievementManager::Validate(std::vector<std::string>& problems) {
    if (!data) return;
    const auto listing = Assets::Get<Platform::AchievementListing>(Platform::AchievementListing::ADDRESS);
    for (const auto& record : data->Records) {
        const auto& id = record->GooglePlayGamesId();
        // Without a listing, every record is reported as a problem.
        if (!listing || !listing->Find(id)) {
            problems.push_back(
                Format("Achievement {0} is reported as {1}, which the platform's listing lacks", record->Id(), id));
        }
    }
}

void AchievementManager::OnCreated() {
    ClaimInstance(I);
}

void AchievementManager::Teardown() {
    // Another instance may hold the slot by now, so it is cleared only if it still points here.
    if (I == this) I = nullptr;
    EventManager::Events.OnSaveCompleted.Remove(this, &AchievementManager::OnSaveCompleted);
    // The system exists only after Initialize; a manager torn down earlier has nothing more to
    // undo.
    if (!_system) return;
    _system->Clear();
    _system->EventHandler().RemoveOnCompleted({this, &AchievementManager::OnCompleted});
}

void AchievementManager::Execute(const Vornack::Achievements::UpdateAchievementValueRequest& request) {
    // Callers need no checks of their own: a request is dropped silently while updates are off or
    // before a system exists.
    if (!UpdateAllowed || !I || !I->_system) return;
    Vornack::Achievements::Commands::UpdateAchievementValueCommand(*I->_system, request).Execute();
}

bool AchievementManager::AchievementsEnabled() {
    return Remotes::Config().achievementsEnabled == 1;
}

Vornack::Achievements::IAchievementSystem& AchievementManager::System() const {
    return *_system;
}

void AchievementManager::Initialize() {
    const auto storage = MakeShared<Storage::AchievementStorage>(SaveManager::I->Achievements());
    _system =
        MakeShared<AchievementSystem>(MakeShared<AchievementRepository>(storage), MakeShared<AchievementTimeProvider>(),
                                      MakeShared<AchievementEventHandler>());
    for (const auto& record : data->Records) _system->Get(record);
    // Subscribed before the updaters run, so that completions from the retroactive update reach
    // Store as well.
    _system->EventHandler().AddOnCompleted({this, &AchievementManager::OnCompleted});
    for (const auto& updater : updaters) updater->Initialize();
    const auto save = SaveManager::I->Achievements();
    // This runs before the subscription to OnSaveCompleted below, so a completed save announced
    // while it runs does not start the updaters a second time.
    if (UpdateAllowed && AchievementsEnabled() && !save->RetroactiveUpdatePerformed()) RunRetroactiveUpdate();
    EventManager::Events.OnSaveCompleted.Add(this, &AchievementManager::OnSaveCompleted);
}

// Sets two flags with different lives. The one in the save keeps later start-ups from repeating
// the update, while the member lasts only until GetEntityToShowWhenOpened consumes it.
void AchievementManager::RunRetroactiveUpdate() {
    // The retroactive updaters go first, then the regular ones recompute their values.
    for (const auto& updater : retroactiveUpdaters) updater->Initialize();
    RunUpdaters();
    _retroactiveUpdatePerformed = true;
    const auto save = SaveManager::I->Achievements();
    save->SetRetroactiveUpdatePerformed(true);
    save->Save(true);
}

void AchievementManager::RunUpdaters() {
    for (const auto& updater : updaters) updater->UpdateAchievement();
}

Shared<AchievementEntity> AchievementManager::Get(const std::string& id) const {
    if (!_system) return nullptr;
    // The id is matched against the authored records, and the system is then asked for the entity
    // of the record found.
    const auto found = std::ranges::find_if(data->Records, [&](const auto& record) { return record->Id() == id; });
    if (found == data->Records.end()) return nullptr;
    return _system->Get(*found).As<AchievementEntity>();
}

std::vector<Shared<AchievementEntity>> AchievementManager::Entities() const {
    std::vector<Shared<AchievementEntity>> entities;
    if (!_system) return entities;
    for (const auto& entity : _system->Repository().GetAll()) entities.push_back(entity.As<AchievementEntity>());
    return entities;
}

// Update receives the increase, not the new value: with a current value of 4, setting 10 passes 6,
// and setting 3 returns without a change. An unknown id is ignored.
void AchievementManager::Set(const std::string& id, float value) {
    const auto entity = Get(id);
    if (!entity || value <= entity->Value()) return;
    entity->Update({"", value - entity->Value()});
}

int AchievementManager::GetCompletedAmount() const {
    return static_cast<int>(
        std::ranges::count_if(Entities(), [](const auto& entity) { return entity->Completed() && entity->Visible(); }));
}

int AchievementManager::GetTotalScore() const {
    int score = 0;
    for (const auto& entity : Entities()) {
        // The saturating sum keeps a large total from overflowing the int.
        if (entity->Completed() && entity->Visible()) score = SaturatingSum(score, entity->GameRecord().Score());
    }
    return score;
}

// The first call after a retroactive update consumes the flag, even if it finds nothing, so later
// calls answer null.
Shared<AchievementEntity> AchievementManager::GetEntityToShowWhenOpened() {
    if (!_retroactiveUpdatePerformed) return nullptr;
    _retroactiveUpdatePerformed = false;
    const auto entities = Entities();
    // Searches from the back. With A completed, B completed and claimed, and C still open, it
    // skips C and B and returns A.
    const auto last = std::ranges::find_if(entities.rbegin(), entities.rend(), [](const auto& entity) {
        return entity->Completed() && !entity->Claimed() && entity->Visible();
    });
    return last == entities.rend() ? nullptr : *last;
}

// Clears the saved flag and restarts, so that the next Initialize finds the update not yet
// performed. Updates are allowed first because that condition needs them; it also needs
// achievements to be enabled, otherwise the flag just stays cleared.
void AchievementManager::ExecuteAdditiveRetroactiveUpdate() {
    UpdateAllowed = true;
    const auto save = SaveManager::I->Achievements();
    save->SetRetroactiveUpdatePerformed(false);
    save->Save(true);
    GameManager::I->RestartScene();
}

// The entity is not needed, because Store goes through all completed achievements again.
void AchievementManager::OnCompleted(LibraryEntity&) {
    Store();
}

void AchievementManager::OnSaveCompleted() {
    // Neither recomputes nor reports during the cloud sign-in; a later completed save does both.
    if (CloudSignInInProgress()) return;
    RunUpdaters();
    Store();
}

// True while the player is online and authenticated but the remote storage is not enabled.
// Offline, or without a game manager or remote storage manager, it is false and the updaters run
// as usual.
bool AchievementManager::CloudSignInInProgress() const {
    const auto& cloud = Saves::Remote::RemoteStorageManager::I;
    return GameManager::I && GameManager::I->InternetIsOn() && Authentication::AuthManager::Authenticated() && cloud &&
           !cloud->Enabled;
}

// Sends the full list each time, so an achievement reported before is reported again with every
// completion and every completed save.
void AchievementManager::Store() {
    if (!AchievementsEnabled()) return;
    for (const auto& entity : Entities()) {
        if (entity->Completed() && entity->Visible()) AchievementStoreServices::UnlockAchievement(entity->Id(), {});
    }
}

void AchievementManager::OpenSystemAchievements() {
    AchievementStoreServices::ShowAchievements();
}

void AchievementManager::ToggleUpdateAllowed() {
    if (UpdateAllowed) {
        DisallowUpdate();
    } else {
        AllowUpdate();
    }
}

void AchievementManager::AllowUpdate() {
    UpdateAllowed = true;
    GameManager::I->RestartScene();
}

// The flag is static and survives the restart. The next Initialize therefore skips the retroactive
// update, which would otherwise fill the new, blank save from older progress.
void AchievementManager::DisallowUpdate() {
    UpdateAllowed = false;
    SaveManager::I->OverrideAchievementSave(MakeShared<AchievementSave>());
    GameManager::I->RestartScene();
}

// Completes one achievement per call, the first open one in list order, whether visible or not.
// Going through Set gives it the same update path as any other raised value.
void AchievementManager::CompleteNextAchievement() {
    for (const auto& entity : Entities()) {
        if (entity->Completed()) continue;
        Set(entity->Id(), entity->MaxValue());
        return;
    }
}

void AchievementTrigger::Describe(Fields& fields) {
    fields("requests", requests);
    fields.Method("Trigger", &AchievementTrigger::Trigger);
}

void AchievementTrigger::Trigger() {
    // Each request passes through Execute and is dropped there while updates are off.
    for (const auto& request : requests) AchievementManager::Execute(request);
}

}  // namespace Qivra::Achievements
