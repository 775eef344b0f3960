/*
 * Shows the mount a refinery offers and handles the press that pays for it or calls it for free. A
 * usable spawner is the first condition: without one both buttons are hidden. After that
 * SpawnIsFree decides whether requirements and the advertisement button appear and which path a
 * press takes. A paid refine sets the flag that makes later spawns free.
 */
#include "refining/refineries/labels/mountable_refinery_ui.h"

#include "audio_input/haptics/vibration.h"
#include "audio_input/sound/sound_manager.h"
#include "characters/mounts/mountable_data.h"
#include "characters/mounts/mountable_spawner.h"
#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "platform/texts/texts.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "shell/config/asset_data.h"
#include "shell/config/product_data.h"
#include "ui/widgets/grayscale_toggler.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

REGISTER_COMPONENT(MountableRefineryUI, RefineryUI);

void MountableRefineryUI::Describe(Fields& fields) {
    RefineryUI::Describe(fields);
    fields("mountableIcon", mountableIcon);
    fields("titleText", titleText);
    fields("requirementTexts", requirementTexts);
    fields.Optional("mountableSpawner", mountableSpawner);
    fields.Inspect("refined", _refined);
}

void MountableRefineryUI::Initialize(Ref<Refinery> owner, Action<> onInitialized) {
    productsText->SetActive(false);
    // A spawner set in the scene data wins over the refinery's own. It has to be settled before
    // the base class starts, because the button updates use it without a check.
    if (!mountableSpawner) mountableSpawner = owner->GetMountableSpawner();
    RefineryUI::Initialize(owner, onInitialized);
}

bool MountableRefineryUI::SpawnIsFree() const {
    // Free either because this label has already started a paid refine or because the refinery
    // says so.
    return _refined || GetRefinery()->SpawnIsFree();
}

void MountableRefineryUI::UpdateSingleButton() {
    if (!mountableSpawner->SpawnerAvailable()) {
        if (refineSingleButton) refineSingleButton->SetActive(false);
        return;
    }
    // The base class runs first, so that the free state below can override what it set on the
    // button.
    RefineryUI::UpdateSingleButton();
    if (SpawnIsFree()) {
        // A free mount has no price to show, so the requirement texts go, the grey is lifted and
        // the icon moves to its anchor, into the room they leave.
        for (const Ref<Text>& text : requirementTexts) text->SetActive(false);
        FlashGrey(false);
        mountableIcon->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
        return;
    }
    if (!product) return;
    AssetManager::Assets().GetProductData(
        product->productKey,
        {this, [this](Asset<ProductData> data) {
             if (!data) return;
             data->GetSprite({this, [this](Asset<Sprite> sprite) { mountableIcon->SetSprite(sprite); }});
             if (data->mountableData) {
                 // The lower-case name is the text key: a mount named "Horse" is looked up as
                 // "horse".
                 titleText->SetText(Localize(ToLower(data->mountableData->mountableName)));
             }
             FillRequirementSlots(requirementTexts);
         }});
}

void MountableRefineryUI::UpdateAdButton() {
    // A free spawn needs no advertisement, so the button is hidden then too.
    if (!mountableSpawner->SpawnerAvailable() || SpawnIsFree()) {
        if (refineAdButton) refineAdButton->SetActive(false);
        return;
    }
    RefineryUI::UpdateAdButton();
}

// A press has three outcomes: a free spawn raises the refined event without touching resources, a
// lack of resources shows a tip, and otherwise one refine is started with the player and the
// requirements. The free case is tested first, so it works with no resources at hand.
void MountableRefineryUI::RefineSingleButton() {
    if (!ButtonsEnabled()) return;
    if (SpawnIsFree()) {
        Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
        if (refineSingleAnimator) refineSingleAnimator->SetTrigger(AnimHash::POP);
        GetRefinery()->RaiseRefined(false);
        return;
    }
    if (!resourcesAvailable) return ShowTip(refineSingleInfoPopup, Localize("missingResources"));
    SoundManager::I->ThrowResource(false);
    Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    if (refineSingleAnimator) refineSingleAnimator->SetTrigger(AnimHash::POP);
    GetRefinery()->Core()->Refine(GetRefinery()->GetLevel()->GetPlayer(), requirements, 1);
    // Set after the refine has been requested, so the next press takes the free path and does not
    // start a second paid one.
    _refined = true;
}
