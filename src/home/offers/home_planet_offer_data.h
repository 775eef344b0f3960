#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "purchases/offers/iap_offer_data.h"
#include "purchases/offers/offer_types.h"
#include "shell/config/resource_info.h"

/// Which home offers a shop module or a popup groups together; `Combo` shows the popup's side tiles.
ENUM(HomePlanetOfferCategory, Tiles, Worker, Combo, Decorations);
/// What the offer popup shows as the offer's picture: a banner, an icon or a 3D model.
ENUM(PlanetOfferPreviewType, RenderTexture, Icon, PreviewTemplate);

/// A pack for the home planet sold for real money: home items as owned blueprints, extra tiles and resources.
class HomePlanetOfferData : public IAPOfferData {
public:
    static constexpr char BANNER_FOLDER[] = "HomePlanetOfferBanners/";

    void GetOfferSprite(Action<Asset<Sprite>> callback) const override { GetOfferRender(std::move(callback)); }
    void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const override {}
    /// The store's price of the offer's product, or the localised "buy".
    void GetPriceString(Action<std::string> callback) const override;
    /// Not bought yet and the prestige level reached.
    bool IsRewardEligible() const override;

    void GetPreviewSprite(Action<Asset<Sprite>> callback) const;
    void GetPreviewIcon(Action<Asset<Sprite>> callback) const;
    void GetOfferRender(Action<Asset<Sprite>> callback) const;
    /// The item assets of the pack: decorations, resource nodes, refineries, then workers.
    std::vector<std::string> GetAddresses() const;
    /// Every item key of the pack in the same order.
    std::vector<std::string> ItemKeys() const;
    /// The store product of the offer's type.
    std::string ProductId() const;

    /// Grants the resources, reported as soft income of this offer.
    void ResourceReward() const;
    /// The whole grant of a purchase or a restore: the bought mark, resources, owned items and extra tiles.
    void Grant() const;

    HomePlanetOfferType OfferType() const { return offerType; }
    HomePlanetOfferCategory OfferCategory() const { return offerCategory; }
    bool UsedInPrestigeOffers() const { return usedInPrestigeOffers; }
    int PrestigeLevel() const { return prestigeLevel; }
    const std::string& Title() const { return title; }
    const std::string& ShortTitle() const { return shorTitle; }
    const std::string& Description() const { return description; }
    const std::string& ValueDescr() const { return valueDescr; }
    PlanetOfferPreviewType PreviewType() const { return previewType; }
    const std::string& PreviewAddress() const { return previewAddress; }
    const AssetReference& OfferSpriteReference() const { return offerSpriteReference; }
    const std::vector<std::string>& DecorationKeys() const { return decorationKeys; }
    const std::vector<std::string>& LevelResourceKeys() const { return levelResourceKeys; }
    const std::vector<std::string>& RefineryKeys() const { return refineryKeys; }
    const std::vector<std::string>& SlaveKeys() const { return slaveKeys; }
    const std::vector<ResourceInfo>& Resources() const { return resources; }
    int UnlockTileCount() const { return unlockTileCount; }

    void Describe(Fields& fields) override;

private:
    HomePlanetOfferType offerType = HomePlanetOfferType::None;
    HomePlanetOfferCategory offerCategory = HomePlanetOfferCategory::Tiles;
    bool usedInPrestigeOffers = false;
    int prestigeLevel = 0;
    std::string title;
    std::string shorTitle;
    std::string description;
    std::string valueDescr;  ///< Shown as written.
    PlanetOfferPreviewType previewType = PlanetOfferPreviewType::RenderTexture;
    std::string offerRenderAddress;  ///< The banner's name under `BANNER_FOLDER`.
    AssetReference offerRenderReference;
    std::string previewAddress;
    AssetReference spriteReference;
    AssetReference offerSpriteReference;
    std::vector<std::string> decorationKeys;
    std::vector<std::string> levelResourceKeys;
    std::vector<std::string> refineryKeys;
    std::vector<std::string> slaveKeys;
    std::vector<ResourceInfo> resources;
    int unlockTileCount = 0;
};
