/*
 * Shows the time left as text and as a fill that grows towards full. `Initialize` has to come
 * before the updates, since it sets the duration that the fill is measured against.
 */
#include "world/pickups/pickable_timer_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"

REGISTER_COMPONENT(PickableTimerUI);

void PickableTimerUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("timer", timer);
    fields("timerFill", timerFill);
    fields("timerText", timerText);
}

void PickableTimerUI::Initialize(float duration) {
    _duration = duration;
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Forced, because the flag is already false at first and the call would otherwise return
    // without hiding the timer object.
    ToggleTimer(false, true);
}

void PickableTimerUI::ToggleTimer(bool enable, bool force) {
    if (enable == _timerEnabled && !force) return;
    _timerEnabled = enable;
    timer->SetActive(enable);
}

void PickableTimerUI::UpdateTimer(float timeRemaining) {
    timerText->SetText(MathExt::FloatToTime(timeRemaining));
    // With 30 of 120 seconds left the fill is 0.75. A duration of zero shows as full and avoids
    // the division.
    timerFill->SetFillAmount(_duration > 0 ? 1 - timeRemaining / _duration : 1);
}
