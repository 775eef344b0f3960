#pragma once

#include "purchases/offers/rewards/offer_reward_cards.h"

class ArmorData;
class Canvas;
class PickupObject;
class Sprite;
class SpriteRenderer;
class Text;
class ToolData;
struct ResourceInfo;

/// A reward drawn in the world on the pickup that a chest or an offer stand throws: its icon faces the camera. It has
/// no card of its own, so the card's pose and animations do nothing on it.
class GenericOfferRewardWorld : public GenericOfferReward {
public:
    using GenericOfferReward::Setup;
    void Setup(const Asset<Sprite>& rewardSprite) override;
    Ref<PickupObject> Pickup() const { return pickupObject; }

    void Describe(Fields& fields) override;

protected:
    void SetWorldIcon(const Asset<Sprite>& sprite);

private:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<PickupObject> pickupObject;
};

/// A world reward of a resource, a tool, an armour piece or tickets, with its amount or level beside the icon when the
/// pickup carries a label.
class SpecialOfferRewardWorld : public GenericOfferRewardWorld {
public:
    using GenericOfferRewardWorld::Setup;
    void Setup(int ticketCount);
    void Setup(const Asset<ToolData>& toolData);
    void Setup(const Asset<ArmorData>& armorData);
    void Setup(const ResourceInfo& resourceInfo);

    void Describe(Fields& fields) override;

private:
    void SetTexts(const std::string& title, const std::string& description);
    /// Writes the title once the atlas of its inline icon has loaded, unless a later set-up came first.
    void SetTitleAfterAtlas(const std::string& atlas, std::string title, int count);

    Asset<Sprite> ticketSprite;
    Ref<Canvas> canvas;
    Ref<Text> titleText, descriptionText;

    int _setupCount = 0;  ///< Drops what arrives for an earlier set-up.
};
