#pragma once

#include "travel/portals/portal.h"

class FinishTutorialUI;

/// The home planet's exit portal: it opens the planet chooser once the home tutorial is done, and only then shows its
/// sparkles.
class HomeLevelPortal : public Portal {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override;
    void ShowParticles();

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    bool TutorialRunsHere() const;

    Ref<FinishTutorialUI> finishTutorialUI;
    Ref<SceneObject> particles;
};
