/*
 * Chooses which of the button's animators is in use and drives it through animator parameters. The
 * choice is made again at each show, hide and activation, with the connection tested before the
 * layout. Showing and hiding both pair a trigger with the VISIBLE flag, so the two must be changed
 * together.
 */
#include "characters/pets/pet_pickup_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "foundation/animation/anim_hash.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"

REGISTER_COMPONENT(PetPickupUI);

void PetPickupUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("buttonAnimator", buttonAnimator);
    fields("buttonAnimatorNew", buttonAnimatorNew);
    fields("buttonAnimatorOffline", buttonAnimatorOffline);
}

UIType PetPickupUI::GetUIType() const {
    // Before GameUI exists the layout counts as Default, so ButtonAnimator does not pick the New
    // variant then.
    return GameUI::I ? GameUI::I->GetUITypeProvider().Get("PetPickupUI") : UIType::Default;
}

Ref<Animator> PetPickupUI::ButtonAnimator() const {
    // The connection outranks the layout: with the internet off, even a New layout gets the
    // offline animator.
    if (!GameManager::I || !GameManager::I->InternetIsOn()) return buttonAnimatorOffline;
    return GetUIType() == UIType::New ? buttonAnimatorNew : buttonAnimator;
}

void PetPickupUI::Initialize(Ref<Level> level, Action<> onInitialized) {
    if (CameraManager::I) canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    WorldUI::Initialize(level, std::move(onInitialized));
    (GetUIType() == UIType::New ? buttonAnimator : buttonAnimatorNew)->GetObject()->SetActive(false);
}

void PetPickupUI::OnActivated() {
    WorldUI::OnActivated();
    // Clears the flag alone, without the HIDE trigger that HideButton sends.
    if (const Ref<Animator> animator = ButtonAnimator()) animator->SetBool(AnimHash::VISIBLE, false);
}

void PetPickupUI::ShowButton() {
    const Ref<Animator> animator = ButtonAnimator();
    animator->SetTrigger(AnimHash::SHOW);
    animator->SetBool(AnimHash::VISIBLE, true);
}

void PetPickupUI::HideButton() {
    const Ref<Animator> animator = ButtonAnimator();
    animator->SetTrigger(AnimHash::HIDE);
    animator->SetBool(AnimHash::VISIBLE, false);
}
