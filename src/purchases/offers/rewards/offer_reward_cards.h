#pragma once

#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shell/config/rarity_type.h"

class Image;
class RectTransform;
class SpecialOfferData;
class Sprite;
class Text;
class ToolData;
struct ResourceInfo;

/// A card background for one rarity.
struct RaritiesCards {
    void Describe(Fields& fields);

    RarityType rarity = RarityType::Common;
    Asset<Sprite> card;
};

/// A resource or ticket card of an offer, on the background of its rarity.
class ResourceOfferObject : public Component {
public:
    void Setup(const ResourceInfo& resourceInfo);
    /// An amount of 0 hides the card.
    void SetupTicketModule(int ticketAmount);
    void Pop();

    void Describe(Fields& fields) override;

private:
    Ref<Image> resourceIcon;
    Ref<Text> resourceAmount;
    Ref<Image> cardBackground;
    Ref<RectTransform> thisRect;
    Asset<Sprite> ticketSprite;
    std::vector<RaritiesCards> cardBackgrounds;

    std::string _spriteAsset;
    int _setupCount = 0;  ///< Drops what arrives for an earlier set-up.
    ProcessHandle _popProcess{"ResourceOfferObject/Pop"};
};

class ArmorData;

/// One reward card of a popup or screen: an icon in a pivot that pops and appears, and can be flown away and back.
class GenericOfferReward : public Component {
public:
    /// The first call remembers the pivot's pose; later ones put the pivot back there when `reset` is set.
    void Initialize(bool reset);
    void ResetCard();
    virtual void Setup(const Asset<Sprite>& rewardSprite);
    void SetIcon(const Asset<Sprite>& rewardSprite);
    void Pop();
    void ResetScale();
    void Appear();

    Ref<RectTransform> Rect() const { return rect; }
    Ref<RectTransform> PivotRect() const { return pivotRect; }

    void Describe(Fields& fields) override;

protected:
    Ref<RectTransform> rect;
    Ref<RectTransform> pivotRect;
    Ref<Image> icon;
    Curve popCurve;
    Curve appearCurve;

private:
    Routine PopSequence();

    bool _initialized = false;
    Vector3 _initialPivotScale{1};
    Vector3 _initialPivotPosition{0};
    Quaternion _initialPivotRotation;
    ProcessHandle _animation{"GenericOfferReward/Animation"};
};

ENUM(SpecialOfferRewardType, Resource, Tool, Armor, Tickets, Generic);

/// A reward card with a title and a description: a resource, a tool, an armour piece, tickets or any sprite.
class SpecialOfferReward : public GenericOfferReward {
public:
    using GenericOfferReward::Setup;
    virtual void Setup(int ticketCount);
    virtual void Setup(const Asset<ToolData>& toolData);
    virtual void Setup(const Asset<ToolData>& toolData, const std::string& title, const std::string& description);
    virtual void Setup(const Asset<ArmorData>& armorData);
    virtual void Setup(const ResourceInfo& resourceInfo, bool useAmountIcon, bool resourceDescription);
    /// With one universal tool in the remote configuration, only its card stays.
    void UniversalToolCheck();
    void RefreshAmountLabel(int newAmount, bool useAmountIcon);

    SpecialOfferRewardType RewardType() const { return _rewardType; }

    void Describe(Fields& fields) override;

private:
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> background;

    std::string _spriteAsset;
    Asset<ToolData> _toolData;
    SpecialOfferRewardType _rewardType = SpecialOfferRewardType::Generic;
    int _setupCount = 0;
};
