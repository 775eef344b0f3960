#pragma once

#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "purchases/store/force_purchase_key_type.h"
#include "shop/shop_module_type.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up.h"

class BucksShopModule;
class PreviewObject;
class ResourceCratesModule;
class SceneObject;
class TicketShopModule;
namespace Qivra::UI::Elements {
class Preview;
}

/// Sells resource crates through the shop's crate module, with the crate counter in the header.
class CrateOfferPopUp : public PopUp {
public:
    using PopUp::Initialize;
    /// Sets the shop modules up at the first opening.
    void Initialize();
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void BackButton();

    void Describe(Fields& fields) override;

private:
    void SetupPreview();

    Ref<ResourceCratesModule> crateShopModule;
    Ref<Qivra::UI::Elements::Preview> preview;
    std::string previewOwlAddress;

    Ref<PreviewObject> _currentOwlPreview;
    bool _initialized = false;
    /// The header's counters and the crates held as the popup opened: without a purchase it closes on those counters.
    std::vector<ResourcePanel::CounterState> _countersAtOpen;
    int _cratesAtOpen = 0;
};

/// The ticket shop: the shop's ticket packs, or its bucks packs when `newTicketsPopup` is 1.
class TicketOfferPopUpExt : public PopUp {
public:
    using PopUp::Initialize;
    /// Sets the shop modules up at the first opening.
    void Initialize();
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void BackButton();
    /// Shows and buys the regular or the discounted products until the popup closes.
    void ForceSetupForReview(ForcePurchaseKeyType forcePurchaseKeyType);

    void Describe(Fields& fields) override;

    ShopModuleType ModuleType = ShopModuleType::RewardedTickets;

private:
    void SetupPreview();

    Ref<TicketShopModule> ticketShopModule;
    Ref<BucksShopModule> bucksShopModule;
    Vector3 ticketPreviewPosition, bucksPreviewPosition;
    Ref<Qivra::UI::Elements::Preview> preview;
    std::string previewOwlAddress;

    ForcePurchaseKeyType _forcePurchaseKeyType = ForcePurchaseKeyType::None;
    bool _initialized = false;
    bool _previousPauseState = false;
};
