// Where the prestige screen stands for each step of the home tutorial.

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "progression/prestige/prestige_screen.h"

namespace Qivra::Prestige {

namespace {

constexpr float TUTORIAL_PORTAL_HOLDER_Y = 700;

}  // namespace

// The tutorial's rewards stay where it points whatever prestige the player brings: the list shows them, not the line.
// Raised for the portal, the list would carry it under the header of the low sideways view, so it rises upright only.
void PrestigeScreen::ShowTutorialPivot(Ref<RectTransform> pivot, bool raised) {
    _tutorialPivot = pivot;
    _tutorialRaised = raised;
    holderRect->SetAnchoredPosition({0, raised && Screen::IsPortrait() ? TUTORIAL_PORTAL_HOLDER_Y : 0});
    if (scrollRect) scrollRect->StopMovement();
    const float v = viewportRect->Size().y;
    const float y = std::clamp(v * 0.5f - pivot->AnchoredPosition().y, std::min(v - contentRect->Size().y, 0.0f), 0.0f);
    contentRect->SetAnchoredPosition({contentRect->AnchoredPosition().x, y});
}

void PrestigeScreen::TutorialPortalSetup() {
    ShowTutorialPivot(tutorialArrowPortalPivot, true);
}

void PrestigeScreen::TutorialTreeSetup() {
    ShowTutorialPivot(tutorialArrowOakRewardPivot, false);
}

void PrestigeScreen::TutorialTileSetup() {
    ShowTutorialPivot(tutorialArrowPlusTilesPivot, false);
}

void PrestigeScreen::PlayLumberWorkerTutorial() {
    scrollRect->SetEnabled(false);
    ShowTutorialPivot(tutorialArrowLumberWorkerPivot, false);
}

}  // namespace Qivra::Prestige
