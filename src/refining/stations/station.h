#pragma once

#include <vector>

#include "refining/stations/station_entity.h"
#include "world/level/level_element.h"

namespace Vornack::Clockwork::Timers {
class Supervisor;
}

namespace Qivra::World::Stations {

class StationRepository;

/// A level element that makes recipes in up to four workspaces on persistent timers. It holds what was ordered and
/// tells its listeners; taking the inputs and granting the outputs belong to them.
class Station : public LevelElement, public ISavableElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    /// Puts a batch into a workspace; the caller chooses a free one and pays the inputs.
    void Make(const MakeRecipeRequest& request);
    void Claim(int workspaceIndex);
    void Unlock();
    void SetState(int add, int remove);
    void Complete();

    /// The items of a workspace with the amount made so far, in the order of the catalog's outputs.
    std::vector<Economy::Items::ItemContainerDto> GetCurrentOutputAmounts(int workspaceIndex) const;
    std::vector<Economy::Items::ItemContainer> Items() const;
    bool Available() const;
    Shared<StationEntity> Entity() const { return _entity; }

    void Describe(Fields& fields) override;

    SceneEvent<> OnStarted;
    SceneEvent<> OnCompleted;
    SceneEvent<> OnClaimed;
    SceneEvent<> OnComplete;

protected:
    void Teardown() override;

private:
    /// The filled workspace at an index, or nothing, logged.
    StationWorkspace* FindWorkspace(int workspaceIndex, const char* operation) const;
    void CompleteWhenDue(const Shared<Vornack::Clockwork::Timers::Timer>& timer);

    Asset<StationRecord> record;
    int elementIndex = 0;

    Shared<StationEntity> _entity;
    Ref<Vornack::Clockwork::Timers::Supervisor> _supervisor;
    Shared<StationRepository> _repository;
};

}  // namespace Qivra::World::Stations
