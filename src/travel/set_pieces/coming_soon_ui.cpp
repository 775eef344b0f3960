/*
 * Shows and hides a label in the world when a character comes and goes, and answers its button
 * with a random line in a popup. InteractableComingSoon passes the enter and exit calls on to
 * ComingSoonUI, which does the work.
 */
#include "travel/set_pieces/coming_soon_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "platform/texts/texts.h"
#include "shell/config/resource_type.h"
#include "travel/world_labels.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace {

// Text keys for Localize, not the words themselves. The draw uses the array's size, so a new key
// takes part at once.
constexpr std::array REPLIES{"chillOut", "patiencePlease", "stopIt", "holdOn", "weAreWorking", "itsComing"};

}  // namespace

REGISTER_COMPONENT(ComingSoonUI);
REGISTER_COMPONENT(InteractableComingSoon);

void ComingSoonUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("comingSoonInfoPopup", comingSoonInfoPopup);
    fields("wellDone", wellDone);
    fields("comingSoonAnimator", comingSoonAnimator);
    fields.Method("ComingSoonButton", &ComingSoonUI::ComingSoonButton);
}

void ComingSoonUI::OnCreated() {
    // Without a camera manager the canvas keeps the camera it has.
    if (CameraManager::I) WorldLabels::UseWorldCamera(*canvas);
}

void ComingSoonUI::Show() {
    // Hide leaves the object active, so a later Show needs the trigger; an inactive object is just
    // switched on.
    if (IsActive()) {
        comingSoonAnimator->SetTrigger(AnimHash::SHOW);
    } else {
        SetActive(true);
    }
    wellDone->SetText(Localize("wellDone") + Labels::ResourceTag(ResourceType::Meat));
}

void ComingSoonUI::Hide() {
    comingSoonAnimator->SetTrigger(AnimHash::HIDE);
}

void ComingSoonUI::ComingSoonButton() {
    comingSoonInfoPopup->Show(Localize(REPLIES[Random::Index(REPLIES.size())]));
}

void InteractableComingSoon::Describe(Fields& fields) {
    fields("comingSoonUI", comingSoonUI);
}
