#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/save_base.h"
#include "purchases/offers/offer_types.h"
#include "purchases/offers/special_offer_type.h"
#include "shell/config/resource_type.h"
#include "shop/shop_module_type.h"
#include "ui/screens/pause/pause_screen_module_type.h"

/// When a store product was bought.
struct PurchaseTimes {
    std::int64_t timeStamp = 0;  ///< "t": server epoch seconds
    std::string purchaseID;      ///< "p"

    void Describe(Fields& fields);
};

/// When a shop module was first seen.
struct ShopModuleBreadcrumbsTimes {
    std::int64_t timeStamp = 0;       ///< "t": server epoch seconds
    ShopModuleType shopModuleType{};  ///< "s"

    void Describe(Fields& fields);
};

/// When a special offer was first seen.
struct SpecialOfferBreadcrumbsTimes {
    std::int64_t timeStamp = 0;           ///< "t": server epoch seconds
    SpecialOfferType specialOfferType{};  ///< "s"

    void Describe(Fields& fields);
};

/// When a combo offer was first seen.
struct ComboOfferBreadcrumbsTimes {
    std::int64_t timeStamp = 0;                  ///< "t": server epoch seconds
    Data::IAP::ComboOfferType comboOfferType{};  ///< "c"

    void Describe(Fields& fields);
};

/// When an offer of a resource was first seen.
struct ResourceBreadcrumbsTimes {
    std::int64_t timeStamp = 0;   ///< "t": server epoch seconds
    ResourceType resourceType{};  ///< "r"

    void Describe(Fields& fields);
};

/// When a home-planet offer was first seen.
struct HomePlanetOfferBreadcrumbsTimes {
    std::int64_t timeStamp = 0;           ///< "t": server epoch seconds
    HomePlanetOfferType homeOfferType{};  ///< "c"

    void Describe(Fields& fields);
};

/// When a module of the pause screen was first seen.
struct PauseScreenModuleBreadcrumbsTimes {
    std::int64_t timeStamp = 0;                                             ///< "t": server epoch seconds
    UI::Screens::PauseScreen::Modules::PauseScreenModuleType moduleType{};  ///< "m"

    void Describe(Fields& fields);
};

/// Time-stamped state, in server Unix seconds. It is written with every save, marked or not.
class TimeSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"TimeSave", "", "GameTimeSaveData", "4.0.0"};

    TimeSave() : SaveBase(FORMAT) {}

    void Describe(Fields& fields) override;

    bool VipWasBought() const;

    /// "g"
    float GoldenToolSecondsLeft() const { return _goldenToolSecondsLeft; }
    void SetGoldenToolSecondsLeft(float value) { _goldenToolSecondsLeft = value; }
    /// "t"
    std::int64_t HomeResourceScreenLastShownEpoch() const { return _homeResourceScreenLastShownEpoch; }
    void SetHomeResourceScreenLastShownEpoch(std::int64_t value) { _homeResourceScreenLastShownEpoch = value; }
    /// "p"
    std::vector<PurchaseTimes>& GetPurchaseTimes() { return _purchaseTimes; }
    /// "sm"
    std::vector<ShopModuleBreadcrumbsTimes>& ShopModuleTimes() { return _shopModuleTimes; }
    /// "so"
    std::vector<SpecialOfferBreadcrumbsTimes>& SpecialOfferTimes() { return _specialOfferTimes; }
    /// "co"
    std::vector<ComboOfferBreadcrumbsTimes>& ComboOfferTimes() { return _comboOfferTimes; }
    /// "r"
    std::vector<ResourceBreadcrumbsTimes>& LimitedResourceOfferTimes() { return _limitedResourceOfferTimes; }
    /// "h"
    std::vector<HomePlanetOfferBreadcrumbsTimes>& HomePlanetOfferTimes() { return _homePlanetOfferTimes; }
    /// "pr"
    std::vector<ResourceBreadcrumbsTimes>& PlanetResourceTimes() { return _planetResourceTimes; }
    /// "m"
    std::vector<PauseScreenModuleBreadcrumbsTimes>& PauseScreenModuleTimes() { return _pauseScreenModuleTimes; }

private:
    void Migrate(std::string_view data) override;

    float _goldenToolSecondsLeft = 0;
    std::int64_t _homeResourceScreenLastShownEpoch = 0;  ///< Server epoch seconds; 0 for none.
    std::vector<PurchaseTimes> _purchaseTimes;
    std::vector<ShopModuleBreadcrumbsTimes> _shopModuleTimes;
    std::vector<SpecialOfferBreadcrumbsTimes> _specialOfferTimes;
    std::vector<ComboOfferBreadcrumbsTimes> _comboOfferTimes;
    std::vector<ResourceBreadcrumbsTimes> _limitedResourceOfferTimes;
    std::vector<HomePlanetOfferBreadcrumbsTimes> _homePlanetOfferTimes;
    std::vector<ResourceBreadcrumbsTimes> _planetResourceTimes;
    std::vector<PauseScreenModuleBreadcrumbsTimes> _pauseScreenModuleTimes;
};
