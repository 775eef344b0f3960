#pragma once

#include "world/buildings/building.h"

class TraderUI;

/// A stall at which the player sells resources. All stalls of a planet share one trader record.
class Trader : public Building {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;

    /// Counts one more stall, which raises the planet's capacity. Wire it to an event that is raised only once.
    void AddNewTrader();

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ListenToFirstTrade();
    void FirstTrade();
    void SwitchZone(bool inside);

    Ref<TraderUI> traderUI;
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    SceneEvent<> onFirstTrade;
};
