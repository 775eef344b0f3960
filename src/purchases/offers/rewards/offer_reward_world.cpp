/*
 * Puts a reward's picture on a sprite renderer in the world and, for the special kind, its amount
 * or level on an optional label. A set-up of the special kind first raises the set-up count, then
 * writes the texts it already knows, and lets sprites and atlases follow through callbacks. Those
 * callbacks compare their count with the current one, which matters because a pooled widget may be
 * showing another reward by the time a load ends.
 */
#include "purchases/offers/rewards/offer_reward_world.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/enum.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_info.h"
#include "travel/world_labels.h"
#include "world/pickups/pickup_object.h"

namespace {

constexpr char TICKET_ATLAS[] = "SpriteAssets/UI/Ticket.asset";

}  // namespace

REGISTER_COMPONENT(GenericOfferRewardWorld);
REGISTER_COMPONENT(SpecialOfferRewardWorld);

// Does not call the Describe of the card class, so the pivot and icon stay unset and the inherited
// methods that test for them return without effect.
void GenericOfferRewardWorld::Describe(Fields& fields) {
    // The card's rectangles, icon and curves belong to an interface card, which a thrown pickup is not.
    fields("spriteRenderer", spriteRenderer);
    fields("pickupObject", pickupObject);
}

void GenericOfferRewardWorld::Setup(const Asset<Sprite>& rewardSprite) {
    SetWorldIcon(rewardSprite);
}

void GenericOfferRewardWorld::SetWorldIcon(const Asset<Sprite>& sprite) {
    // An empty sprite keeps the current picture, so a failed load does not blank the pickup.
    if (sprite) spriteRenderer->SetSprite(sprite);
}

void SpecialOfferRewardWorld::Describe(Fields& fields) {
    // The renderer and the pickup are described by the base class and are needed here as well.
    GenericOfferRewardWorld::Describe(fields);
    fields.Optional("ticketSprite", ticketSprite);
    fields.Optional("canvas", canvas);
    fields.Optional("titleText", titleText);
    fields.Optional("descriptionText", descriptionText);
}

// The canvas and both labels are optional, and a pickup without them shows just its icon. The
// camera is assigned at each set-up, provided there is a camera manager by then.
void SpecialOfferRewardWorld::SetTexts(const std::string& title, const std::string& description) {
    if (canvas && CameraManager::I) WorldLabels::UseWorldCamera(*canvas);
    if (titleText) titleText->SetText(title);
    if (descriptionText) descriptionText->SetText(description);
}

void SpecialOfferRewardWorld::SetTitleAfterAtlas(const std::string& atlas, std::string title, int count) {
    // Without a label there is no reason to load the atlas.
    if (!titleText) return;
    AssetManager::LoadSpriteAsset(atlas, {this, [this, title, count](Asset<SpriteAsset>) {
                                              if (count == _setupCount) titleText->SetText(title);
                                          }});
}

void SpecialOfferRewardWorld::Setup(int ticketCount) {
    const int count = ++_setupCount;
    SetWorldIcon(ticketSprite);
    // Clears what a previous use left on the labels, since the ticket title appears only after its
    // atlas has loaded.
    SetTexts("", "");
    // Five tickets read as the icon followed by x5.
    SetTitleAfterAtlas(TICKET_ATLAS, fmt::format("<sprite=\"Ticket\" index=0>x{0}", ticketCount), count);
}

void SpecialOfferRewardWorld::Setup(const Asset<ToolData>& toolData) {
    if (!toolData) return;
    const int count = ++_setupCount;
    // Level and type are plain text without an inline icon, so they can be written before the
    // sprite is there. Level 0 is shown as 1.
    SetTexts(Localize("lvl") + std::to_string(toolData->level + 1), Localize(EnumName(toolData->type)));
    toolData->LoadSprite({this, [this, count](Asset<Sprite> sprite) {
                              if (count == _setupCount) SetWorldIcon(sprite);
                          }});
}

void SpecialOfferRewardWorld::Setup(const Asset<ArmorData>& armorData) {
    if (!armorData) return;
    const int count = ++_setupCount;
    SetTexts(Localize("lvl") + std::to_string(armorData->level + 1), Localize(EnumName(armorData->type)));
    const AssetReference& sprite =
        armorData->offerSpriteReference ? armorData->offerSpriteReference : armorData->spriteReference;
    AssetManager::LoadAsset<Sprite>(sprite,
                                    {this,
                                     [this, count](Asset<Sprite> loaded) {
                                         if (count == _setupCount) SetWorldIcon(loaded);
                                     }},
                                    true);
}

// Loads in a chain: first the resource data, which names the atlas and provides the sprite, then
// those two side by side. The count taken at the start is passed through the chain, so a newer
// set-up stops it at whichever step it has reached.
void SpecialOfferRewardWorld::Setup(const ResourceInfo& resourceInfo) {
    const int count = ++_setupCount;
    const int amount = resourceInfo.amount;
    SetTexts("", "");
    AssetManager::Assets().LoadResourceData(
        resourceInfo.resourceType,
        {this, [this, count, amount](Asset<ResourceData> data) {
             // Checked before the next loads start, so an outdated or failed result costs no
             // further loading.
             if (!data || count != _setupCount) return;
             SetTitleAfterAtlas(
                 "SpriteAssets/LevelResources/" + data->spriteAsset + ".asset",
                 MathExt::FormatNumber(amount, RoundingType::Down) + "<sprite=\"" + data->spriteAsset + "\" index=0>",
                 count);
             data->LoadSprite({this, [this, count](Asset<Sprite> sprite) {
                                   if (count == _setupCount) SetWorldIcon(sprite);
                               }});
         }});
}
