#pragma once

#include "travel/portals/base_portal.h"
#include "ui/core/game_screen_type.h"

/// The portal that stands in a level. The remote configuration can redirect it, and it may open a screen instead of
/// travelling.
class Portal : public BasePortal, public ISavableElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    const Optional<GameScreenType>& ScreenToShow() const { return screenToShow; }

    void Describe(Fields& fields) override;

protected:
    Routine TeleportActivationSequence() override;

private:
    void CheckRemotes(const Level& level);
    void Leave();
    Routine ShowScreen();
    void PortalPreSet();

    int elementIndex = 0;
    Optional<GameScreenType> screenToShow;
    float screenDelay = 0.3f;         ///< Seconds of game time.
    bool dynamicDungeonExit = false;  ///< Leads to the level manager's current level, not to `levelRecord`.
};
