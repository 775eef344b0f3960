#pragma once

#include "engine/scene/component.h"

class ArmorData;
class PickupObject;
class Sprite;
class SpriteRenderer;
class ToolData;
struct ResourceInfo;

/// A reward of an offer stand drawn in the world on the pickup that the stand throws: its icon faces the camera.
class SpecialOfferRewardWorld : public Component {
public:
    void Setup(int ticketCount);
    void Setup(const Asset<ToolData>& toolData);
    void Setup(const Asset<ArmorData>& armorData);
    void Setup(const ResourceInfo& resourceInfo);
    Ref<PickupObject> Pickup() const { return pickupObject; }

    void Describe(Fields& fields) override;

private:
    void SetIcon(const Asset<Sprite>& sprite);

    Ref<SpriteRenderer> spriteRenderer;
    Ref<PickupObject> pickupObject;
    Asset<Sprite> ticketSprite;

    int _setupCount = 0;  ///< Drops what arrives for an earlier set-up.
};
