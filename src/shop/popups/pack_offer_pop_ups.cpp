/*
 * Runs two popups that sell packs through embedded shop modules beside a preview model. In both,
 * Open does the one-time setup, loads the model, pauses the game, and then refreshes and animates
 * the module; Close does nothing unless the popup is open with its buttons enabled. After the
 * first opening, purchase events refresh the modules directly. The crate popup also borrows the
 * header's counters and gives them back if no crates were gained. The ticket popup picks one of
 * two modules by a remote setting and restores the pause state it found.
 */
#include "shop/popups/pack_offer_pop_ups.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "purchases/trading/resource_trade_screen.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/modules/currency_packs.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

REGISTER_COMPONENT(CrateOfferPopUp);
REGISTER_COMPONENT(TicketOfferPopUpExt);

namespace {

constexpr int ACTIVE = AnimatorId::Hash("Active");
const Vector3 PREVIEW_POSITION{0, -3, 0};
const Vector3 PREVIEW_SCALE{2.5f};

/// Puts the model at the address into the preview once, or shows the one it holds. Calls back with a new model.
void LoadPreviewModel(const Ref<Qivra::UI::Elements::Preview>& preview, const std::string& address,
                      Action<Ref<PreviewObject>> onAdded) {
    preview->Setup();
    AssetManager::LoadTemplate<SceneObject>(
        address, Action<Template<SceneObject>>::Unowned([preview, onAdded](Template<SceneObject> original) {
            // Checked when the template arrives, not when it is requested: by then the load may
            // have failed or the preview may have lost its scene.
            if (!original || !preview || !preview->GetScene()) return;
            // A model already held under this name is shown again instead of instantiated twice,
            // and onAdded isn't called for it.
            if (preview->Show(original->Name())) return;
            const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(Instantiate(original));
            model->Initialize(preview->GetScene());
            model->GetTransform()->SetLocalPosition(PREVIEW_POSITION);
            model->GetTransform()->SetLocalScale(PREVIEW_SCALE);
            // Stored under the template's name, the same key that Show looks up at the next
            // opening.
            preview->Add(original->Name(), model);
            onAdded(model);
        }),
        true);
}

// Both callers refresh the module first, so the animation plays over its current items.
void AppearModule(ShopModule& module) {
    module.ResetAlpha();
    module.HideItems();
    module.AppearAnimation();
}

}  // namespace

// The crate shop

void CrateOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("crateShopModule", crateShopModule);
    fields("preview", preview);
    fields("previewOwlAddress", previewOwlAddress);
    fields.Method("BackButton", &CrateOfferPopUp::BackButton);
}

void CrateOfferPopUp::Initialize() {
    // Open calls this every time. Without the flag each opening would subscribe Refresh again, and
    // one purchase would then refresh the module several times.
    if (_initialized) return;
    _initialized = true;
    EventManager::Events.OnPurchaseMade.Add(crateShopModule.Get(), &ResourceCratesModule::Refresh);
    crateShopModule->Setup();
}

void CrateOfferPopUp::Open(bool onTop, int orderInLayer) {
    Initialize();
    GameManager::I->Pause();
    SetButtonsEnabled(true);
    SetupPreview();
    GameUI& ui = *GameUI::I;
    const int crates = SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate);
    // Only a real opening sets the baseline. A second Open on an open popup would otherwise record
    // the header as this popup has already changed it. With 3 crates at opening, Close restores
    // the counters if 3 or fewer are held, and leaves them if there are 5.
    if (!Opened()) {
        // Has to be read before the base Open and the Show call below, which both change the
        // header.
        _countersAtOpen = ui.resourcePanel->KeepCounters();
        _cratesAtOpen = crates;
    }
    // The base keeps the header as it stood and hides it; the crate counter then shows alone over the popup.
    PopUp::Open(onTop, orderInLayer);
    ui.resourcePanel->Show(true, 1);
    ui.resourcePanel->SetResource(ResourceType::ResourceCrate, crates, true);
    crateShopModule->Refresh();
    AppearModule(*crateShopModule);
}

void CrateOfferPopUp::SetupPreview() {
    LoadPreviewModel(preview, previewOwlAddress,
                     {this, [this](Ref<PreviewObject> model) {
                          // Runs only for a newly created model; one that is shown again isn't
                          // passed here. A model without an animator is still kept.
                          if (const auto animator = model->GetObject()->GetComponentInChildren<Animator>())
                              animator->SetBool(ACTIVE, true);
                          _currentOwlPreview = model;
                      }});
}

void CrateOfferPopUp::Close() {
    // Buttons are disabled further down, so a repeated call during closing stops here and can't
    // unpause or leave the popup stack twice.
    if (!Opened() || !ButtonsEnabled()) return;
    GameManager::I->Unpause();
    // If the trading screen exists, its slider handler runs again, as the crate amount may have
    // changed while this popup was open.
    if (const auto trade = GameUI::I->FindScreen<ResourceTradeScreen>(GameScreenType::ResourceTrading)) {
        trade->ExchangeSliderValueChanged();
    }
    SetOpened(false);
    SetButtonsEnabled(false);
    // Crates bought stay on top of the column, as any kind gained does; otherwise the crate counter leaves it.
    if (SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate) <= _cratesAtOpen)
        GameUI::I->resourcePanel->RestoreCounters(_countersAtOpen);
    ToggleResourcePanel();
    ToggleTicketPanel();
    ToggleCharacterPanel();
    // It gives up its place among the popups shown on top, so that a later one is not sorted under a closed one.
    _popUpManager->PopUpClose(this);
    SetActive(false);
}

void CrateOfferPopUp::BackButton() {
    if (!Opened()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    // Close doesn't release the preview in this popup, so the back button does it first. After a
    // direct Close, the model remains for the next opening to show.
    if (preview->GetScene()) preview->Release();
    Close();
}

// The ticket shop

void TicketOfferPopUpExt::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("ticketShopModule", ticketShopModule);
    fields("bucksShopModule", bucksShopModule);
    fields("ticketPreviewPosition", ticketPreviewPosition);
    fields("bucksPreviewPosition", bucksPreviewPosition);
    fields("preview", preview);
    fields("previewOwlAddress", previewOwlAddress);
    fields.Inspect("ModuleType", ModuleType);
    fields.Method("BackButton", &TicketOfferPopUpExt::BackButton);
}

void TicketOfferPopUpExt::Initialize() {
    if (_initialized) return;
    _initialized = true;
    EventManager::Events.OnPurchaseMade.Add(ticketShopModule.Get(), &TicketShopModule::Refresh);
    EventManager::Events.OnPurchaseMade.Add(bucksShopModule.Get(), &BucksShopModule::Refresh);
    // Both modules are set up whichever one is shown, because Open chooses again each time.
    ticketShopModule->Setup();
    bucksShopModule->Setup();
}

void TicketOfferPopUpExt::ForceSetupForReview(ForcePurchaseKeyType forcePurchaseKeyType) {
    // Kept as well as passed on, since Open hands it to the chosen module again before refreshing
    // it.
    _forcePurchaseKeyType = forcePurchaseKeyType;
    ticketShopModule->ForceSetupForReview(forcePurchaseKeyType);
    bucksShopModule->ForceSetupForReview(forcePurchaseKeyType);
}

void TicketOfferPopUpExt::Open(bool onTop, int orderInLayer) {
    Initialize();
    SetupPreview();
    GameUI::I->ticketPanel->Show(true);
    // Must be read before Pause; afterwards it would always be true and Close would never resume
    // the game.
    _previousPauseState = GameManager::I->Paused();
    GameManager::I->Pause();
    SetButtonsEnabled(true);
    PopUp::Open(onTop, orderInLayer);
    preview->GetTransform()->SetLocalPosition(ticketPreviewPosition);

    // Any value other than 1 selects the ticket packs.
    const bool bucks = Remotes::Config().newTicketsPopup == 1;
    ModuleType = bucks ? ShopModuleType::BucksOffer : ShopModuleType::RewardedTickets;
    bucksShopModule->SetActive(bucks);
    ticketShopModule->SetActive(!bucks);
    // The casts give both branches the common base type, which the conditional needs to yield one
    // reference.
    TicketPackShopModule& module = bucks ? static_cast<TicketPackShopModule&>(*bucksShopModule)
                                         : static_cast<TicketPackShopModule&>(*ticketShopModule);
    // Comes before Refresh, so the module refreshes with the key already in place.
    module.ForceSetupForReview(_forcePurchaseKeyType);
    module.Refresh();
    AppearModule(module);
    // Overrides the ticket position set above, which stays in force for the ticket packs.
    if (bucks) preview->GetTransform()->SetLocalPosition(bucksPreviewPosition);
}

void TicketOfferPopUpExt::SetupPreview() {
    LoadPreviewModel(preview, previewOwlAddress, {});
}

void TicketOfferPopUpExt::Close() {
    if (!Opened() || !ButtonsEnabled()) return;
    // Resets the key in the popup and both modules, so a forced setup lasts for one showing and
    // has to be requested again for the next.
    ForceSetupForReview(ForcePurchaseKeyType::None);
    SetOpened(false);
    SetButtonsEnabled(false);
    ToggleResourcePanel();
    ToggleTicketPanel();
    ToggleCharacterPanel();
    // If the game was already paused at opening, it stays paused.
    if (!_previousPauseState) GameManager::I->Unpause();
    if (preview->GetScene()) preview->Release();
    _popUpManager->PopUpClose(this);
    // Raised once the popup has been marked closed and has left the popup manager, but before its
    // object is deactivated.
    EventManager::UI.OnTicketOfferClosed.Raise();
    SetActive(false);
}

void TicketOfferPopUpExt::BackButton() {
    if (!Opened()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    // Close releases the preview itself here, so nothing needs releasing first.
    Close();
}
