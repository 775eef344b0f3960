#pragma once

#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class Text;
class Transform;

namespace Qivra::World::LimitedRefineries::UI {

/// Two tips with a pointing finger, shown in the upgrade popup until the player has been through them once.
class RefineryTutorial : public Component {
public:
    void StartTutorial();
    void NextTutorialStep();
    void FinishTutorial();
    /// A tap on the second tip ends the tutorial; the first waits for an upgrade.
    void TapTip();
    int Step() const { return _currentTutorialStep; }

    SceneEvent<> OnFinished;

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;
    void Teardown() override;

private:
    void StopListening();
    void PopUpBlock();
    Routine FingerLoop();

    Ref<Text> tutorialTipLabel;
    Ref<Text> tutorialDescription;
    Ref<Transform> tutorialDescriptionBlock;
    Ref<Transform> tutorialFinger;

    int _currentTutorialStep = -1;
    ProcessHandle _scalingProcess{"LimitedRefineryUpgradePopUp/RefineryTutorial/Finger scaling"};
};

}  // namespace Qivra::World::LimitedRefineries::UI
