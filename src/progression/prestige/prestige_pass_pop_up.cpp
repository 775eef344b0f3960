/*
 * Fills the pass popup with a price and an animated preview model, and starts the purchase. Setup
 * must run first, since it stores the pass type that the buy button later sends. The model arrives
 * through a load callback, and a successful purchase refreshes the prestige screen and closes the
 * popup.
 */
#include "progression/prestige/prestige_pass_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "progression/prestige/prestige_screen.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

namespace Qivra::Prestige {

REGISTER_COMPONENT(PrestigePassPopUp, PopUp);

namespace {

constexpr Vector3 MODEL_POSITION{0, -3, 0};
constexpr float MODEL_SCALE = 2.5f;

}  // namespace

void PrestigePassPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("priceText", priceText);
    fields("preview", preview);
    fields("previewOwlAddress", previewOwlAddress);
    fields.Inspect("passType", _prestigePassType);
    fields.Method("BuyButton", &PrestigePassPopUp::BuyButton);
}

void PrestigePassPopUp::Setup(PrestigePassType passType) {
    _prestigePassType = passType;
    SetupPreview();
    // The pass type picks the shop product, whose id in turn picks the price string.
    priceText->SetText(GameUI::GetIAPPriceString(AssetManager::IAPShop().GetPrestigePassID(passType)));
}

void PrestigePassPopUp::SetupPreview() {
    preview->Setup();
    const std::string address = previewOwlAddress;
    AssetManager::LoadTemplate<SceneObject>(
        address,
        {this,
         [this](Template<SceneObject> original) {
             // The load may answer with nothing, or when the preview has no scene to hold a model.
             if (!original || !preview->GetScene()) return;
             const std::string name = original->Name();
             // When the preview can already show a model of this name, no second copy is
             // instantiated.
             if (preview->Show(name)) return;
             const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(Instantiate(original));
             model->Initialize(preview->GetScene());
             model->GetTransform()->SetLocalPosition(MODEL_POSITION);
             model->GetTransform()->SetLocalScale(Vec3::ONE * MODEL_SCALE);
             if (const auto animator = model->GetObject()->GetComponentInChildren<Animator>()) {
                 // Unscaled time keeps the model moving when game time is slowed or paused.
                 animator->SetUnscaledTime(true);
                 animator->SetBool("Active", true);
             }
             // Stored under the same name that the Show call above asks for, so a later setup can
             // find it.
             preview->Add(name, model);
         }},
        false);
}

void PrestigePassPopUp::BuyButton() {
    // Without a purchaser the button does nothing and the popup stays open.
    if (!GamePurchaser::I) return;
    GamePurchaser::I->BuyPrestigePass(_prestigePassType, {this, &PrestigePassPopUp::OnSuccess});
}

void PrestigePassPopUp::OnSuccess(const std::string&) {
    // Opened from the HUD's offer the screen may never have loaded; the popup closes either way.
    if (GameUI::I) {
        const auto screen = GameUI::I->FindScreen<PrestigeScreen>(GameScreenType::Prestige);
        // A screen that has not been initialized is left alone.
        if (screen && screen->Initialized()) screen->RefreshRewards();
    }
    Close();
}

void PrestigePassPopUp::Close() {
    // The preview is released only if it has a scene, and before the base class closes the popup.
    if (preview->GetScene()) preview->Release();
    PopUp::Close();
}

}  // namespace Qivra::Prestige
