/*
 * Lays out, fills and animates the ring of buttons. Setup asks the portal for its type, arranges
 * as many buttons as there are destinations or entries, and fills them in the same order.
 * ToggleButtons then grows or shrinks the whole ring, and on opening lets the buttons pop up one
 * after another.
 */
#include "travel/hub/hub_portal_ui.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "travel/hub/hub_portal.h"
#include "travel/hub/hub_portal_button.h"
#include "travel/world_labels.h"
#include "ui/transitions/transitions.h"

namespace {

constexpr float RING_RADIUS = 740;
constexpr int FULL_CIRCLE_COUNT = 4;  ///< Fewer buttons share the lower half.
constexpr float RING_DURATION = 0.3f;
constexpr float BUTTON_DURATION = 0.1f;
constexpr Vector3 ENABLED_SCALE = Vec3::ONE;
constexpr Vector3 DISABLED_SCALE = Vec3::ZERO;

}  // namespace

REGISTER_COMPONENT(HubPortalUI);

void HubPortalUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("hubPortalButtons", hubPortalButtons);
    fields("uiContentTransform", uiContentTransform);
    fields("backButtonData", backButtonData);
    fields("animationCurve", animationCurve);
}

Vector2 HubPortalUI::CalculateButtonPositions(int index, int buttonCount) {
    // A lone button sits at the top. This also keeps the division by buttonCount - 1 below away
    // from zero.
    if (buttonCount < 2) return {0, RING_RADIUS};
    // Two buttons stand at 0 and -180 degrees, right and left; a third puts one at -90, the
    // bottom, between them. Four run clockwise from the right: 360, 270, 180, 90. In a full circle
    // the last button is always at the top, as 450 - 360 is 90.
    const float degrees = buttonCount < FULL_CIRCLE_COUNT ? -180.0f / (buttonCount - 1) * index
                                                          : 450 - 360.0f / buttonCount * (index + 1);
    return Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * RING_RADIUS;
}

void HubPortalUI::Initialize(Ref<HubPortal> hubPortal) {
    if (_hubPortal) return;
    _hubPortal = hubPortal;
    WorldLabels::UseWorldCamera(*canvas);
    // Matches _buttonsEnabled, which starts false, so a first ToggleButtons(false) has nothing to
    // do.
    uiContentTransform->SetLocalScale(DISABLED_SCALE);
}

void HubPortalUI::Setup() {
    if (_hubPortal->GetPortalType() == PortalType::Dynamic) {
        SetupDynamicPortal();
    } else {
        SetupHubPortal();
    }
}

int HubPortalUI::ArrangeButtons(int wanted) {
    const int slots = static_cast<int>(hubPortalButtons.size());
    if (wanted > slots) Log::Error("Hub portal count is greater then button count");
    const int count = std::min(wanted, slots);
    for (int i = 0; i < slots; ++i) {
        hubPortalButtons[i]->SetActive(i < count);
        // Spread over the buttons in use, not over the slots, so hidden ones leave no gap.
        if (i < count) hubPortalButtons[i]->SetPosition(CalculateButtonPositions(i, count));
    }
    return count;
}

void HubPortalUI::SetupHubPortal() {
    const auto& destinations = _hubPortal->DestinationHubPortals();
    const bool canReturn = SaveManager::I->Game()->ReturnPointValue().active && PortalTypeUnlocked(PortalType::Dynamic);
    const int count = ArrangeButtons(static_cast<int>(destinations.size()) + (canReturn ? 1 : 0));
    for (int i = 0; i < count; ++i) {
        // The way back takes the last place even when slots run short: with five slots, six
        // destinations and a return, indices 0 to 3 are destinations and 4 is the return. The
        // index into destinations therefore stays in range.
        if (canReturn && i == count - 1) {
            hubPortalButtons[i]->SetupAsReturn(backButtonData);
        } else {
            hubPortalButtons[i]->Setup(destinations[i]->PortalData(), destinations[i]->Activated());
        }
    }
}

void HubPortalUI::SetupDynamicPortal() {
    const auto& entries = _hubPortal->DynamicPortals();
    const int count = ArrangeButtons(static_cast<int>(entries.size()));
    for (int i = 0; i < count; ++i) hubPortalButtons[i]->Setup(entries[i]);
}

void HubPortalUI::ToggleButtons(bool enable, bool force) {
    // With force the animation runs again although the state is unchanged.
    if (_buttonsEnabled == enable && !force) return;
    _buttonsEnabled = enable;
    const TransitionLocalScale ring(uiContentTransform, RING_DURATION, enable ? DISABLED_SCALE : ENABLED_SCALE,
                                    enable ? ENABLED_SCALE : DISABLED_SCALE, animationCurve);
    std::vector<Routine> routines = Routines(ring.GetTransition());
    // Closing adds no routines here, as the shrinking ring takes its buttons along. On opening,
    // button i waits i * 0.1 s, so the fourth starts at 0.3 s, just as the ring reaches full size.
    for (std::size_t i = 0; enable && i < hubPortalButtons.size(); ++i) {
        routines.push_back(PopButton(hubPortalButtons[i]->GetTransform(), BUTTON_DURATION * i));
    }
    _uiContentAnimationProcess.Run(std::move(routines));
}

Routine HubPortalUI::PopButton(Ref<Transform> button, float delay) {
    // Hidden before the wait, or the button would show at full size in the growing ring until its
    // turn came.
    button->SetLocalScale(DISABLED_SCALE);
    co_yield Wait::Seconds(delay);
    co_yield TransitionLocalScale(button, BUTTON_DURATION, DISABLED_SCALE, ENABLED_SCALE, animationCurve)
        .GetTransition();
}
