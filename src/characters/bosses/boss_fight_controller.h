#pragma once

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

/// Marks an arena's fight: its music, the player's respawn point there and the curse on the player's health.
class BossFightController : public Component {
public:
    void BossFightStarted();
    void BossKilled();
    /// Ends the fight for this arena alone; neither the boss nor the player's health is told.
    void ExitBossFight();
    void BossFightEnded(bool bossKilled);

    bool FightRunning() const { return _bossFightStarted; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Teardown() override;

    bool isCurseEnabled = true;
    Ref<Transform> respawnPoint;
    SceneEvent<> onFightStarted;
    SceneEvent<> onFightReset;
    SceneEvent<> onBossKilled;
    SceneEvent<> onFightEnded;

    bool _bossFightStarted = false;
    bool _bossKilled = false;
};
