/*
 * Shows a stand's title and offer button, and passes a press on to the stand through IOffer.
 * Initialize stores the offer before the first refresh, which does nothing without one; after that
 * the stand itself calls for a refresh whenever its offer changes.
 */
#include "purchases/stands/offer_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "travel/world_labels.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(OfferUI);

void OfferUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("offerButton", offerButton);
    fields("offerButtonAnimator", offerButtonAnimator);
    fields("offerTitleText", offerTitleText);
    fields("offerDescriptionText", offerDescriptionText);
    fields.Inspect("buttonsEnabled", _buttonsEnabled);
    fields.Method("ShowOfferButton", &OfferUI::ShowOfferButton);
}

void OfferUI::Initialize(Ref<Level> level, IOffer* offer) {
    _offer = offer;
    WorldLabels::UseWorldCamera(*canvas);
    // The title waits for the star's atlas, so the text is written only when its inline icon can
    // be drawn.
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/TinyStarOverlay.asset",
                                  {this, [this](Asset<SpriteAsset>) {
                                       const std::string star = Labels::SpriteTag("TinyStarOverlay");
                                       offerTitleText->SetText(star + " " + ToUpper(Localize("special")) + " " + star);
                                   }});
    // Forced, so that the button is really put into its hidden state even if the flag already says
    // so.
    ToggleButtons(false, true);
    RefreshOfferButton();
}

void OfferUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    // Stored before the check for an active button, so an inactive one changes state without an
    // animation.
    _buttonsEnabled = enable;
    if (!offerButton || !offerButton->ActiveInHierarchy()) return;
    WorldLabels::AnimateVisibility(*offerButtonAnimator, enable);
}

void OfferUI::RefreshOfferButton() {
    if (!_offer) return;
    // A sold-out stand offers a ticket pack.
    const bool soldOut = _offer->OfferBought() && !_offer->OfferMultiple();
    offerDescriptionText->SetText(Localize(soldOut ? "ticket" : _offer->OfferTitle()) + " " + Localize("pack"));
}

void OfferUI::ShowOfferButton() {
    if (_offer) _offer->ShowOffer();
}
