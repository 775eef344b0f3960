#pragma once

#include <vector>

#include "foundation/processes/process_handle.h"
#include "refining/limited/limited_refinery_record.h"
#include "world/level/level_element.h"

namespace Vornack::Clockwork {
class Satellite;
}

namespace Qivra::World::LimitedRefineries {

class LimitedRefineryEntity;
class LimitedRefineryPart;

/// A limited refinery in a level: it finds its entity, starts it once the server clock is available, passes the
/// player's presence to its parts and runs the unlock that its level wires.
class LimitedRefinery : public LevelElement, public ISavableElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }
    virtual void CacheEntity();

    void Unlock();
    void Input(int amount);
    void Claim(int amount);
    void Clear();

    Shared<LimitedRefineryEntity> Entity() const { return _entity; }
    const Asset<LimitedRefineryRecord>& Record() const { return record; }
    /// Where the overview's teleport lands.
    Ref<Transform> TeleportPoint() const;

    void Describe(Fields& fields) override;

    SceneEvent<> OnUnlocked;
    SceneEvent<> OnLevelChanged;

protected:
    void OnActivated() override;
    void Teardown() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Asset<LimitedRefineryRecord> record;
    Shared<LimitedRefineryEntity> _entity;

private:
    void InitializeEntity();
    void RelayLevelChanged();
    void FollowState();
    bool IsPlayer(const Ref<Collider>& collider) const;
    Routine UnlockSequence();

    std::vector<Ref<LimitedRefineryPart>> parts;
    Ref<Transform> teleportPoint;
    std::vector<Ref<Transform>> billboards;  ///< Turned to the camera.
    int elementIndex = 0;

    int _state = 0;
    bool _followingState = false;
    Ref<Vornack::Clockwork::Satellite> _clock;
    ProcessHandle _unlockProcess{"LimitedRefinery/Unlock"};
};

/// A limited refinery whose input the player opens as a production window.
class TimedLimitedRefinery : public LimitedRefinery {
public:
    void CacheEntity() override;
};

}  // namespace Qivra::World::LimitedRefineries
