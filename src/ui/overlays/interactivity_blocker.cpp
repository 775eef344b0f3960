/*
 * Shows and hides an overlay with an optional message, and raises an event for each. Neither call
 * checks the earlier state: a second Show replaces the text and the order, and the events need not
 * come in pairs.
 */
#include "ui/overlays/interactivity_blocker.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "shell/events/event_manager.h"

REGISTER_COMPONENT(InteractivityBlocker);

void InteractivityBlocker::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("animator", animator);
    fields("blockerText", blockerText);
    fields("messagePanel", messagePanel);
}

void InteractivityBlocker::Show(const std::string& text, int orderInLayer) {
    // Empty text hides only the message panel; the blocker itself still opens.
    messagePanel->SetActive(!text.empty());
    blockerText->SetText(text);
    EventManager::UI.OnInteractivityBlockerOpened.Raise();
    SetActive(true);
    canvas->SetSortingOrder(orderInLayer);
}

void InteractivityBlocker::Hide() {
    // The trigger is skipped when the object or a parent is inactive.
    if (ActiveInHierarchy()) animator->SetTrigger(AnimHash::CLOSE);
    EventManager::UI.OnInteractivityBlockerClosed.Raise();
    SetActive(false);
}
