/*
 * Draws the countdown over a node: Initialize ties the label to its node and the world camera, and
 * UpdateTimer turns the seconds left into a text and a fill that grows as regrowth nears.
 * Initialize must come first, as UpdateTimer reads the duration from the node.
 */
#include "world/resources/resource_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "world/resources/resource.h"

REGISTER_COMPONENT(ResourceUI);

void ResourceUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("timer", timer);
    fields("timerFill", timerFill);
    fields("timerText", timerText);
}

void ResourceUI::Initialize(Resource& resource) {
    _resource = &resource;
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Forced, because _timerEnabled already starts false and the call would otherwise return
    // before hiding the object.
    ToggleTimer(false, true);
    WorldUI::Initialize(resource.GetLevel());
}

void ResourceUI::OnShown() {
    if (const Ref<Resource> node = _resource) node->OnLabelShown();
}

void ResourceUI::ToggleTimer(bool enable, bool force) {
    if (enable == _timerEnabled && !force) return;
    _timerEnabled = enable;
    timer->SetActive(enable);
}

void ResourceUI::UpdateTimer(float timeRemaining) {
    SetTimerText(Math::Max(timeRemaining, 0.0f));
    const auto duration = static_cast<float>(_resource->RegenerationDuration());
    // With 15 of 60 seconds left the fill is 0.75; a duration of 0 gives an empty one.
    timerFill->SetFillAmount(duration > 0 ? 1 - timeRemaining / duration : 0);
}

void ResourceUI::SetTimerText(float seconds) {
    // 75 seconds read 1:15, 3725 read 1:02:05, and from one day on only whole days show.
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() >= 1) {
        timerText->SetText(Localize("nDays", span.Days()));
    } else if (span.Hours() == 0) {
        timerText->SetText(Format("{0:D1}:{1:D2}", span.Minutes(), span.Seconds()));
    } else {
        timerText->SetText(Format("{0:D1}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds()));
    }
}
