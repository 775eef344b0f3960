#pragma once

#include "world/level/level_element.h"

/// A booster-wheel pickup placed in a level: walking into it lengthens a running bonus, or opens the wheel when it is
/// ready. Taken while a card runs or the wheel is ready, it stays gone; taken during the cooldown, only for the visit.
class BoosterWheel : public LevelElement, public ISavableElement, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override {}
    void ExecutePickup(Ref<Pawn> pawn);
    void Collect();
    bool Collected() const { return _collected; }

    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    /// The server time at load plus the real seconds since.
    static int LoadBasedNow();
    void ShowLabel(const std::string& text);

    int elementIndex = 0;
    SceneEvent<> onComplete;
    SceneEvent<> onCompleted;  ///< Also when a level loads with it taken.

    bool _collected = false;
};
