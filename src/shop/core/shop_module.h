#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shop/shop_module_type.h"

class CanvasGroup;
class IAPOfferData;
class Image;
class ShopData;
class Text;

namespace Shop {
class ShopDiscountsManager;
namespace Modules {
class ShopModuleController;
}
}  // namespace Shop

class ShopModule;

/// One offer slot of a shop module: its icons, its price and its buy button.
class ShopModuleItem : public Component {
public:
    virtual void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData);
    virtual void Refresh();
    /// What a press of the buy button does.
    virtual void BuyButtonAction() = 0;
    virtual void SetPriceLabel();

    /// Scales in from nothing, on unscaled time.
    void Appear();
    void Disable();
    /// Scale zero, before the module fades in.
    void Hide();
    /// The buy button's handler.
    void BuyButton();

    bool ItemEnabled() const { return _itemEnabled; }
    const Asset<IAPOfferData>& OfferData() const { return _offerData; }

    void Describe(Fields& fields) override;

protected:
    Ref<Image> mainIcon;
    std::vector<Ref<Image>> additionalIcons;
    Ref<Text> priceLabel;
    Curve appearCurve;

    Ref<ShopModule> _shopModule;
    Asset<IAPOfferData> _offerData;
    bool _itemEnabled = false;
};

/// A panel of the shop screen: the offers of one module type in a row of item slots. It binds to the controller of
/// its type at its first set-up after each build of the shop, and stays off while its type has no controller.
class ShopModule : public Component {
public:
    static constexpr float ItemStagger = 0.05f;  ///< Unscaled seconds between the items' scale-ins.

    virtual void Initialize();
    /// Binds, then fills the slots.
    virtual void Setup();
    /// Every frame while shown.
    virtual void OnUpdate() {}
    virtual void Refresh();
    /// When the shop screen closes.
    virtual void Close() {}

    void DisableModule();
    /// For purchases anywhere: refreshes only a module that shows offers.
    void RefreshIfEnabled();
    void ResetAlpha();
    void HideItems();
    void AppearAnimation();
    void ItemsAppear();

    bool CanBeEnabled() const { return _canBeEnabled; }
    void SetCanBeEnabled(bool value) { _canBeEnabled = value; }
    bool ModuleEnabled() const { return _moduleEnabled; }
    ShopModuleType ModuleType() const { return moduleType; }
    const Shared<Shop::Modules::ShopModuleController>& ModuleController() const { return _moduleController; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;
    void MarkEnabled() { _moduleEnabled = true; }
    /// Whether the view is bound to a controller of the current build.
    bool Bound() const;
    /// Sets the slots up with the controller's eligible offers, in order, and disables the slots left over; gives
    /// the number of offers.
    int FillItems();
    template <class Controller>
    Shared<Controller> ControllerAs() const {
        return _moduleController.template As<Controller>();
    }

    Ref<CanvasGroup> canvasGroup;
    Curve appearAlphaCurve;
    ShopModuleType moduleType{};
    std::vector<Ref<ShopModuleItem>> items;

    bool _initialized = false;
    int _boundBuild = -1;  ///< The shop manager's build that the view is bound to.
    Asset<ShopData> shopData;
    Shared<Shop::Modules::ShopModuleController> _moduleController;
    Shared<Shop::ShopDiscountsManager> _discountsManager;
    ProcessHandle _appearAnimationProcess{"ShopModule/Appear Animation"};

private:
    bool _canBeEnabled = true;
    bool _moduleEnabled = false;
};
