#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/action.h"
#include "foundation/animation/orientation.h"
#include "home/items/extra_content.h"
#include "home/items/requirement_tier.h"
#include "purchases/offers/offer_types.h"

class LevelRecord;
class SceneObject;
class Sprite;
template <class T>
class Template;

/// What the home shop and the editor know of an item: its look on cards, its price as a blueprint and what building
/// it gives. The kinds of item list these fields among their own.
struct HomeShopInfo {
    /// Lists the fields under their own names; `own` adds the sprite, prestige and price table, which a resource item
    /// takes from its tiers.
    void Describe(Fields& fields, bool own);

    int buildDuration = 0;     ///< Seconds under construction; below 1 it stands at once.
    float rotationAngle = 30;  ///< Degrees of one press of the rotate button.
    std::string title;         ///< Text key.
    Asset<Sprite> sprite;
    Asset<Sprite> toolSprite;
    bool shopIconShadow = false;
    Orientation iconOrientation;
    Orientation previewOrientation;
    int prestigeAmount = 0;
    std::vector<RequirementTier> requirementTiers;
    int shopSupply = 0;  ///< How many may stand at once before extra supply; below 1 without limit.
    Asset<LevelRecord> shopRequiredLevel;
    int shopRequiredPrestigeLevel = 0;
    bool isPrestigeReward = false;
    bool isIap = false;
    bool isPurchasablePassReward = false;
    HomePlanetOfferType offerType = HomePlanetOfferType::None;
    int shopRequiredTickets = 0;
    std::vector<ResourceInfo> shopRequirements;
    std::vector<ExtraContent> groundTileContent;

    RequirementTierCache cachedRequirementTier;
};

/// Anything that can be placed on a home ground tile. Its key is its asset's name, by which the home save counts it.
/// A plain world decoration is one too, and answers the defaults.
class HomeItemData : public AssetObject {
public:
    static constexpr float DEFAULT_ROTATION_ANGLE = 30;

    int BuildDuration() const { return Info() ? Info()->buildDuration : 0; }
    float RotationAngle() const { return Info() ? Info()->rotationAngle : 0; }
    /// In the player's language; empty for an empty key.
    std::string Title() const;
    virtual Asset<Sprite> GetSprite() const { return Info() ? Info()->sprite : Asset<Sprite>{}; }
    Asset<Sprite> ToolSprite() const { return Info() ? Info()->toolSprite : Asset<Sprite>{}; }
    bool ShopIconShadow() const { return Info() && Info()->shopIconShadow; }
    Orientation IconOrientation() const { return Info() ? Info()->iconOrientation : Orientation{}; }
    Orientation PreviewOrientation() const { return Info() ? Info()->previewOrientation : Orientation{}; }
    virtual int PrestigeAmount() const { return Info() ? Info()->prestigeAmount : 0; }
    virtual bool SupportDeranking() const { return false; }
    int ShopSupply() const { return Info() ? Info()->shopSupply : 0; }
    Asset<LevelRecord> ShopRequiredLevel() const;
    int ShopRequiredPrestigeLevel() const { return Info() ? Info()->shopRequiredPrestigeLevel : 0; }
    int ShopRequiredTickets() const { return Info() ? Info()->shopRequiredTickets : 0; }
    std::span<const ResourceInfo> ShopRequirements() const;
    bool IsPrestigeReward() const { return Info() && Info()->isPrestigeReward; }
    bool IsIAP() const { return Info() && Info()->isIap; }
    bool IsPurchasablePassReward() const { return Info() && Info()->isPurchasablePassReward; }
    HomePlanetOfferType OfferType() const { return Info() ? Info()->offerType : HomePlanetOfferType::None; }
    virtual bool IsEvent() const { return false; }
    std::span<const ExtraContent> GroundTileContent() const;
    /// Hands over the object that stands for the item in previews; nothing for a kind without one.
    virtual void GetPreviewTemplate(Action<Template<SceneObject>> callback) const {}

    /// The price of building one more, by the home save's built count of this item plus `offset`; null without one.
    virtual const RequirementTier* GetCurrentRequirementTier(int offset) const;
    const RequirementTier* GetRequirementTier() const { return GetCurrentRequirementTier(0); }
    /// What the most recently built one cost: the removal refund.
    const RequirementTier* PreviousRequirementTier() const { return GetCurrentRequirementTier(-1); }

protected:
    /// Null for an item that is not sold for the home planet.
    virtual const HomeShopInfo* Info() const { return nullptr; }
};
