#include "purchases/offers/rewards/offer_reward_cards.h"

#include <algorithm>

#include "characters/equipment/tool_data.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "purchases/offers/special_offer_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_info.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(ResourceOfferObject);

namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float POP_SCALE = 1.1f;
const std::string TICKET_ATLAS = "SpriteAssets/UI/Ticket.asset";
const std::string TICKET_TAG = "<sprite=\"Ticket\" index=0>";

std::string Tag(const std::string& atlas) {
    return "<sprite=\"" + atlas + "\" index=0>";
}

std::string LevelAtlas(const std::string& atlas) {
    return "SpriteAssets/LevelResources/" + atlas + ".asset";
}

/// Writes the text once the atlas of its inline icon has loaded.
void WriteAfterAtlas(Ref<Text> label, const std::string& atlas, std::string text) {
    AssetManager::LoadSpriteAsset(atlas, Action<Asset<SpriteAsset>>::Unowned([label, text](const auto&) {
                                      if (label) label->SetText(text);
                                  }));
}

}  // namespace

void RaritiesCards::Describe(Fields& fields) {
    fields("rarity", rarity);
    fields("card", card);
}

// A resource card

void ResourceOfferObject::Describe(Fields& fields) {
    fields("resourceIcon", resourceIcon);
    fields("resourceAmount", resourceAmount);
    fields("cardBackground", cardBackground);
    fields("thisRect", thisRect);
    fields("ticketSprite", ticketSprite);
    fields("cardBackgrounds", cardBackgrounds);
}

void ResourceOfferObject::Setup(const ResourceInfo& resourceInfo) {
    const RarityType rarity = AssetManager::Assets().GetRarity(resourceInfo.resourceType);
    const auto card = std::ranges::find(cardBackgrounds, rarity, &RaritiesCards::rarity);
    if (card != cardBackgrounds.end()) {
        cardBackground->SetSprite(card->card);
    } else if (!cardBackgrounds.empty()) {
        cardBackground->SetSprite(cardBackgrounds.front().card);
    }
    resourceAmount->SetText("");
    const int count = ++_setupCount;
    const int amount = resourceInfo.amount;
    AssetManager::Assets().LoadResourceData(resourceInfo.resourceType,
                                            {this, [this, count, amount](Asset<ResourceData> data) {
                                                 if (count != _setupCount || !data) return;
                                                 data->LoadOfferSprite({this, [this, count](Asset<Sprite> sprite) {
                                                                            if (count == _setupCount) {
                                                                                resourceIcon->SetSprite(sprite);
                                                                            }
                                                                        }});
                                                 _spriteAsset = data->spriteAsset;
                                                 WriteAfterAtlas(resourceAmount, LevelAtlas(_spriteAsset),
                                                                 Tag(_spriteAsset) + " " + std::to_string(amount));
                                             }});
    Pop();
}

void ResourceOfferObject::SetupTicketModule(int ticketAmount) {
    ++_setupCount;
    if (ticketAmount == 0) {
        GetObject()->SetActive(false);
        return;
    }
    resourceIcon->SetSprite(ticketSprite);
    const auto legendary = std::ranges::find(cardBackgrounds, RarityType::Legendary, &RaritiesCards::rarity);
    if (legendary != cardBackgrounds.end()) {
        cardBackground->SetSprite(legendary->card);
    } else if (!cardBackgrounds.empty()) {
        cardBackground->SetSprite(cardBackgrounds.back().card);
    }
    resourceAmount->SetText("");
    WriteAfterAtlas(resourceAmount, TICKET_ATLAS, TICKET_TAG + " " + std::to_string(ticketAmount));
    Pop();
}

void ResourceOfferObject::Pop() {
    const Ref<Transform> target = thisRect;
    _popProcess.Run(
        TransitionLocalScale(
            target, POP_SECONDS, Vector3(1), Vector3(POP_SCALE), Curves::smooth,
            {this,
             [this, target] {
                 _popProcess.Run(
                     TransitionLocalScale(target, POP_SECONDS, Vector3(POP_SCALE), Vector3(1)).GetTransition(true));
             }})
            .GetTransition(true));
}
