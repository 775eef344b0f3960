#include "characters/hub/character_hub_ui.h"

#include "characters/hub/character_hub.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "shell/levels/level_manager.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "world/level/level.h"

REGISTER_COMPONENT(CharacterHubUI);

void CharacterHubUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields.Optional("offerButton", offerButton);
    fields.Optional("offerButtonAnimator", offerButtonAnimator);
    fields.Optional("openButtonSceneObject", openButtonSceneObject);
    fields.Optional("openButtonAnimator", openButtonAnimator);
    fields.Optional("openButtonSceneObjectNew", openButtonSceneObjectNew);
    fields.Optional("openButtonAnimatorNew", openButtonAnimatorNew);
    fields.Inspect("initialized", _initialized);
    fields.Inspect("buttonsEnabled", _buttonsEnabled);
    fields.Method("OpenButton", &CharacterHubUI::OpenButton);
}

UIType CharacterHubUI::GetUIType() {
    return GameUI::I ? GameUI::I->GetUITypeProvider().Get("CharacterHubUI") : UIType::Default;
}

Ref<SceneObject> CharacterHubUI::OpenButtonSceneObject() const {
    return GetUIType() == UIType::New ? openButtonSceneObjectNew : openButtonSceneObject;
}

Ref<Animator> CharacterHubUI::OpenButtonAnimator() const {
    return GetUIType() == UIType::New ? openButtonAnimatorNew : openButtonAnimator;
}

void CharacterHubUI::Initialize(Ref<CharacterHub> hub) {
    const Ref<SceneObject> unused = GetUIType() == UIType::New ? openButtonSceneObject : openButtonSceneObjectNew;
    if (unused) unused->SetActive(false);
    _characterHub = hub;
    WorldLabels::UseWorldCamera(*canvas);
    if (hub->OfferAvailable() && offerButton) {
        offerButton->SetActive(true);
        // TODO(purchases): listen to the offer-bought event; when it names the hub's offer tier and the offer
        // button's "Visible" is set, trigger "Hide" and clear "Visible".
    }
    ToggleButtons(false, true);
    _initialized = true;
}

void CharacterHubUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    _buttonsEnabled = enable;
    Animate(OpenButtonSceneObject(), OpenButtonAnimator(), enable);
    if (_characterHub && _characterHub->OfferAvailable()) Animate(offerButton, offerButtonAnimator, enable);
}

void CharacterHubUI::Animate(Ref<SceneObject> button, Ref<Animator> buttonAnimator, bool enable) {
    if (button && button->ActiveInHierarchy() && buttonAnimator)
        WorldLabels::AnimateVisibility(*buttonAnimator, enable);
}

void CharacterHubUI::OpenButton() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (_characterHub && level) _characterHub->Activate(level->GetPlayer());
}
