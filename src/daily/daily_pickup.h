#pragma once

#include "world/level/level_element.h"

/// A pickup of a daily feature placed in a level: walked into online, it does its feature's part and raises its
/// events. Its pickup record keeps it taken once the feature stores it so.
class DailyPickup : public LevelElement, public ISavableElement, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override {}
    /// Nothing while offline, so that it can be walked into again later.
    void ExecutePickup(Ref<Pawn> pawn);
    /// Takes it for good; a feature's pickup adds its own part.
    virtual void Collect();
    bool Collected() const { return _collected; }

    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    void Describe(Fields& fields) override;

protected:
    /// Whether the remote configuration shows the feature's pickups.
    virtual bool FeatureEnabled() const { return true; }
    void OnActivated() override;
    void MarkTaken();

    int elementIndex = 0;
    bool _collected = false;

private:
    SceneEvent<> onComplete;
    SceneEvent<> onCompleted;  ///< Also when a level loads with it taken.
};
