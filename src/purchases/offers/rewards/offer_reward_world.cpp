#include "purchases/offers/rewards/offer_reward_world.h"

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_info.h"
#include "world/pickups/pickup_object.h"

REGISTER_COMPONENT(GenericOfferRewardWorld);
REGISTER_COMPONENT(SpecialOfferRewardWorld);

void GenericOfferRewardWorld::Describe(Fields& fields) {
    // The card's rectangles, icon and curves belong to an interface card, which a thrown pickup is not.
    fields("spriteRenderer", spriteRenderer);
    fields("pickupObject", pickupObject);
}

void GenericOfferRewardWorld::Setup(const Asset<Sprite>& rewardSprite) {
    SetWorldIcon(rewardSprite);
}

void GenericOfferRewardWorld::SetWorldIcon(const Asset<Sprite>& sprite) {
    if (sprite) spriteRenderer->SetSprite(sprite);
}

void SpecialOfferRewardWorld::Describe(Fields& fields) {
    GenericOfferRewardWorld::Describe(fields);
    fields.Optional("ticketSprite", ticketSprite);
}

void SpecialOfferRewardWorld::Setup(int ticketCount) {
    ++_setupCount;
    SetWorldIcon(ticketSprite);
}

void SpecialOfferRewardWorld::Setup(const Asset<ToolData>& toolData) {
    if (!toolData) return;
    const int count = ++_setupCount;
    toolData->LoadSprite({this, [this, count](Asset<Sprite> sprite) {
                              if (count == _setupCount) SetWorldIcon(sprite);
                          }});
}

void SpecialOfferRewardWorld::Setup(const Asset<ArmorData>& armorData) {
    if (!armorData) return;
    const int count = ++_setupCount;
    const AssetReference& sprite =
        armorData->offerSpriteReference ? armorData->offerSpriteReference : armorData->spriteReference;
    AssetManager::LoadAsset<Sprite>(sprite,
                                    {this,
                                     [this, count](Asset<Sprite> loaded) {
                                         if (count == _setupCount) SetWorldIcon(loaded);
                                     }},
                                    true);
}

void SpecialOfferRewardWorld::Setup(const ResourceInfo& resourceInfo) {
    const int count = ++_setupCount;
    AssetManager::Assets().LoadResourceData(resourceInfo.resourceType,
                                            {this, [this, count](Asset<ResourceData> data) {
                                                 if (!data || count != _setupCount) return;
                                                 data->LoadSprite({this, [this, count](Asset<Sprite> sprite) {
                                                                       if (count == _setupCount) SetWorldIcon(sprite);
                                                                   }});
                                             }});
}
