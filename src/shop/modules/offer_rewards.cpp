/*
 * Fills a row of reward cards from a special offer and starts the flights of its resources. Show
 * works at once on the cards it is given, while Fly needs two loads for each resource, its data
 * and then its sprite. Neither keeps state between calls.
 */
#include "shop/modules/offer_rewards.h"

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "purchases/offers/special_offer_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shop/modules/reward_burst.h"

namespace Shop::Modules::OfferRewards {

void Show(const std::vector<Ref<ResourceOfferObject>>& cards, const SpecialOfferData& offer) {
    const int tickets = offer.TicketsInitially();
    const auto& resources = offer.Resources();
    // Counted apart from the cards, since tickets may take the first one: with tickets, two
    // resources and four cards, cards 1 and 2 show resources 0 and 1 and card 3 is hidden.
    std::size_t next = 0;
    for (std::size_t card = 0; card < cards.size(); ++card) {
        const Ref<ResourceOfferObject> object = cards[card];
        if (card == 0 && tickets >= 1) {
            object->SetActive(true);
            object->SetupTicketModule(tickets);
            continue;
        }
        const bool shown = next < resources.size();
        object->SetActive(shown);
        if (shown) object->Setup(resources[next++]);
    }
}

void Fly(Component& owner, const SpecialOfferData& offer, Vector3 from) {
    for (const ResourceInfo& resource : offer.Resources()) {
        const auto fly = [&owner, from, resource](Asset<ResourceData> data) {
            if (!data) return;
            data->LoadSprite({&owner, [from, resource](Asset<Sprite> sprite) {
                                  RewardBurst::Resource(resource.resourceType, resource.amount, from, sprite);
                              }});
        };
        AssetManager::Assets().LoadResourceData(resource.resourceType, {&owner, fly});
    }
}

}  // namespace Shop::Modules::OfferRewards
