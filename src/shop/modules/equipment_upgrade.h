#pragma once

#include <map>

#include "purchases/offers/offer_types.h"
#include "shop/core/shop_module.h"
#include "shop/core/shop_module_controller.h"

class EquipmentUpgradeOfferData;
class InfoPopup;
class LevelPlanetData;
class ParticleSystem;

namespace Shop::Modules {

/// Level-ups of the player's tools and armour for tickets, one record for each kind. It offers no records of its own:
/// each card asks for the record of its kind.
class EquipmentShopModuleController : public ShopModuleController {
public:
    using ShopModuleController::ShopModuleController;

    void Start() override;

    /// None when the catalogue has no record of the kind.
    Asset<EquipmentUpgradeOfferData> GetUpgradeData(UpgradeType type) const;
    /// 0 without a record.
    void GetEquipmentUpgradePrice(UpgradeType type, Action<int> callback) const;
    /// The level that the next upgrade leads to; 999 without a record.
    void GetEquipmentCappedLevel(UpgradeType type, Action<int> callback) const;
    /// Whether the kind is past the furthest planet's cap (or that cap is 0); true without a record.
    void IsEquipmentMaxedOut(UpgradeType type, Action<bool> callback) const;
    /// Shows the reward popup of the next piece, then unlocks it and puts it on.
    void UpgradeEquipment(UpgradeType type) const;

protected:
    Offers GetOffersByType() const override { return {}; }

private:
    std::map<UpgradeType, Asset<EquipmentUpgradeOfferData>> _equipmentUpgradeOfferDataCollection;
};

}  // namespace Shop::Modules

class EquipmentShopModule;

/// A card of one tool or armour kind: the level it leads to, its ticket price, or its maxed look.
class EquipmentModuleItem : public ShopModuleItem {
public:
    /// Once; takes the furthest planet for the maxed tooltip and applies the universal-tool rule.
    void Initialize(Shared<Shop::Modules::EquipmentShopModuleController> controller);
    void Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) override;
    void Refresh() override;
    void BuyButtonAction() override;
    void UpgradeEquipment();

    UpgradeType GetUpgradeType() const { return upgradeType; }
    bool MaxLevel() const { return _maxLevel; }

    void Describe(Fields& fields) override;

private:
    std::string MaxedText() const;

    UpgradeType upgradeType = UpgradeType::Axe;
    Ref<Text> upgradeLevelLabel;
    Ref<InfoPopup> infoPopUp;
    Ref<SceneObject> activeContent, disabledContent;
    Ref<ParticleSystem> particle;

    bool _initialized = false;
    bool _hiddenByUniversalTool = false;
    Ref<EquipmentShopModule> _equipmentShopModule;
    Asset<LevelPlanetData> _nextPlanetData;
    Shared<Shop::Modules::EquipmentShopModuleController> _moduleController;
    bool _maxLevel = false;
};

/// The shop's equipment upgrades (module `EquipmentUpgrade`) under the picture and title of the planet played.
class EquipmentShopModule : public ShopModule {
public:
    void Initialize() override;
    void Setup() override;
    void Refresh() override;

    bool ShouldShowModule() const;
    void RefreshModuleVisibility();

    void Describe(Fields& fields) override;

private:
    Ref<Image> planetImage;
    Ref<Text> planetLabel;

    std::vector<Ref<EquipmentModuleItem>> _equipmentModuleItems;
};
