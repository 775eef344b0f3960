#pragma once

#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"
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
