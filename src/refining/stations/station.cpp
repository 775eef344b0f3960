/*
 * Runs a station's batches on top of an entity shared through the repository. Initialize fetches
 * the entity and hooks its running timers to Complete; Make fills a workspace and Claim empties
 * it, and both save the entity, as SetState does. The events carry no workspace index, so
 * listeners have to look into the entity to learn which batch is meant. Initialize must run before
 * a workspace or the state is touched; only Available, Items and Teardown cope with a missing
 * entity.
 */
#include "refining/stations/station.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "foundation/clock/supervisor.h"
#include "refining/limited/limited_refinery_record.h"
#include "refining/stations/station_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/repositories/repository_collection.h"
#include "world/level/level.h"

namespace Qivra::World::Stations {

REGISTER_COMPONENT(Station, LevelElement);

using Vornack::Clockwork::Timers::Timer;

void Station::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("record", record);
    fields("elementIndex", elementIndex);
    fields("onStarted", OnStarted);
    fields("onCompleted", OnCompleted);
    fields("onClaimed", OnClaimed);
    fields.Method("Claim", &Station::Claim);
    fields.Method("Unlock", &Station::Unlock);
    fields.Method("Complete", &Station::Complete);
}

void Station::Initialize(Ref<Level> level, Action<> onInitialized) {
    _supervisor = GameManager::I->supervisor;
    _repository = AssetManager::Repositories().stationRepository;
    // The id joins the record's name with the level and element index, so two stations of one
    // record keep separate states. Changing an element index makes the station look up a different
    // saved entry.
    _entity = _repository->Get(StationId(record->Name(), PlacedInstanceId(level->Id(), elementIndex)));
    for (const auto& workspace : _entity->workspaces) {
        if (!workspace) continue;
        // A timer that has already completed gets no subscription; its batch is announced here
        // instead, before the base class initializes.
        if (workspace->timer->Completed()) {
            OnCompleted.Raise();
        } else {
            CompleteWhenDue(workspace->timer);
        }
    }
    LevelElement::Initialize(level, onInitialized);
}

void Station::Teardown() {
    // The repository keeps the entity and its timers after this station is gone, so the
    // subscriptions must go now or a timer would call a destroyed station. The entity is null if
    // Initialize never ran.
    if (_entity) {
        for (const auto& workspace : _entity->workspaces) {
            if (workspace) workspace->timer->OnCompleted.RemoveOwner(this);
        }
    }
    LevelElement::Teardown();
}

void Station::CompleteWhenDue(const Shared<Timer>& timer) {
    timer->OnCompleted.Add(this, &Station::Complete);
}

// The pointer leads into the entity's own array and is good only until that slot is reset or
// refilled. The operation name serves the log alone.
StationWorkspace* Station::FindWorkspace(int workspaceIndex, const char* operation) const {
    if (workspaceIndex < 0 || workspaceIndex >= StationEntity::MAX_WORKSPACES_COUNT) {
        Log::Error("{}: no workspace {} at station {}", operation, workspaceIndex, Name());
        return nullptr;
    }
    auto& workspace = _entity->workspaces[static_cast<std::size_t>(workspaceIndex)];
    if (!workspace) {
        Log::Error("{}: workspace {} of station {} is empty", operation, workspaceIndex, Name());
        return nullptr;
    }
    return &*workspace;
}

void Station::Make(const MakeRecipeRequest& request) {
    if (request.workspaceIndex < 0 || request.workspaceIndex >= StationEntity::MAX_WORKSPACES_COUNT ||
        !request.recipe) {
        Log::Error("Make: no workspace {} at station {}", request.workspaceIndex, Name());
        return;
    }
    // One timer covers the whole order: 3 batches of a recipe with duration 20 run for 60 and
    // complete together.
    const auto timer = _supervisor->Create({.Duration = request.amount * request.recipe->duration});
    _entity->workspaces[static_cast<std::size_t>(request.workspaceIndex)] =
        StationWorkspace{timer, Economy::Items::ItemContainer::Create(request.recipe->output, request.amount)};
    CompleteWhenDue(timer);
    // The workspace is filled before the event, so listeners can already read the new batch.
    OnStarted.Raise();
    _repository->Save(*_entity);
}

void Station::Complete() {
    Log::Info("Making completed");
    OnComplete.Raise();
    OnCompleted.Raise();
}

void Station::Claim(int workspaceIndex) {
    StationWorkspace* workspace = FindWorkspace(workspaceIndex, "Claim");
    if (!workspace) return;
    std::string line = "Claimed items: ";
    for (const auto& item : workspace->content) line += fmt::format("{0} {1} \n", item.itemId.ToString(), item.amount);
    Log::Info(line);
    // Raised while the slot is still filled, as listeners may need its content to grant the items.
    // The timer is released next, and the reset comes after that because it destroys what the
    // workspace pointer refers to.
    OnClaimed.Raise();
    workspace->timer->OnCompleted.RemoveOwner(this);
    _supervisor->Dispose(workspace->timer);
    _entity->workspaces[static_cast<std::size_t>(workspaceIndex)].reset();
    _repository->Save(*_entity);
}

// Flags are added first and removed second, so a flag named in both ends up cleared. Unlocking a
// locked station goes from 2 to 3 to 1, and OnStateChanged is raised at both steps.
void Station::SetState(int add, int remove) {
    _entity->SetState(_entity->State() | add);
    _entity->SetState(_entity->State() & ~remove);
    _repository->Save(*_entity);
}

void Station::Unlock() {
    SetState(static_cast<int>(StationState::Unlocked), static_cast<int>(StationState::Locked));
}

// Only the Unlocked flag is tested, so a station with state 0 is not available.
bool Station::Available() const {
    return _entity && (_entity->State() & static_cast<int>(StationState::Unlocked)) != 0;
}

std::vector<Economy::Items::ItemContainer> Station::Items() const {
    return _entity ? _entity->GetRecipeOutputs() : std::vector<Economy::Items::ItemContainer>();
}

// Scales each ordered amount by the timer's progress and cuts off the fraction: 5 items at
// progress 0.5 count as 2. A bad index or an empty workspace gives an empty list and a logged
// error.
std::vector<Economy::Items::ItemContainerDto> Station::GetCurrentOutputAmounts(int workspaceIndex) const {
    std::vector<Economy::Items::ItemContainerDto> amounts;
    const StationWorkspace* workspace = FindWorkspace(workspaceIndex, "GetCurrentOutputAmounts");
    if (!workspace) return amounts;
    const float progress = _supervisor->GetProgress(workspace->timer);
    for (const Economy::Items::ItemContainer& output : Items()) {
        if (!output.item) continue;
        const auto entry = std::ranges::find(workspace->content, output.item->Name(),
                                             [](const auto& item) { return item.itemId.Value(); });
        // The catalog lists the outputs of all its recipes; those that this batch does not make
        // are left out.
        if (entry == workspace->content.end()) continue;
        amounts.emplace_back(entry->itemId, static_cast<int>(progress * static_cast<float>(entry->amount)));
    }
    return amounts;
}

}  // namespace Qivra::World::Stations
