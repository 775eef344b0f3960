/*
 * Shows what an offer gives for one kind of tool: the tool itself, or a compensation in tickets or
 * a resource when the tool is not due. Setup resets the card, reads the flags that belong to its
 * tool type and switches on one of two modules, or hides the card. The module methods then fill in
 * icon and label, partly from loads that finish later. They rely on Setup having raised the set-up
 * count and put the modules in their starting state.
 */
#include "purchases/offers/rewards/tool_offer_object.h"

#include "characters/equipment/tool_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "purchases/offers/special_offer_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ToolOfferObject);

namespace {

/// Writes the text once the atlas of its inline icon has loaded.
void WriteAfterAtlas(const Ref<Text>& label, const std::string& atlas, std::string text) {
    // The label is the owner of the callback, which is why the callback uses it without a check of
    // its own.
    AssetManager::LoadSpriteAsset(atlas, {label, [label, text](Asset<SpriteAsset>) { label->SetText(text); }});
}

}  // namespace

void ToolOfferObject::Describe(Fields& fields) {
    fields("toolType", toolType);
    fields("toolsModule", toolsModule);
    fields("levelLabel", levelLabel);
    fields("toolIcon", toolIcon);
    fields("ticketModule", ticketModule);
    fields("ticketAmountLabel", ticketAmountLabel);
    fields("rewardIcon", rewardIcon);
    fields("ticketSprite", ticketSprite);
    fields.Inspect("ToolReward", _toolReward);
}

void ToolOfferObject::Setup(const SpecialOfferData& offer) {
    // Raised even if the card ends up hidden, so a tool sprite still loading for the previous
    // offer is not applied.
    ++_setupCount;
    // A card that an earlier offer left hidden shows again for an offer that carries its tool.
    GetObject()->SetActive(true);
    // The tool module is the starting state; SetupTicketModule swaps the two, and SetupToolModule
    // depends on finding them this way.
    ticketModule->SetActive(false);
    toolsModule->SetActive(true);
    // Eligible wins over available: with both set the tool is shown, with just available the
    // compensation, and with neither the card hides.
    const auto show = [&](bool eligible, bool available, const Asset<ToolData>& tool) {
        if (eligible) {
            SetupToolModule(tool);
        } else if (available) {
            SetupTicketModule(offer);
        } else {
            GetObject()->SetActive(false);
        }
    };
    switch (toolType) {
        case ToolType::Axe: show(offer.AxeRewardEligible, offer.AxeRewardAvailable, offer.axeData); break;
        case ToolType::Pickaxe:
            show(offer.PickaxeRewardEligible, offer.PickaxeRewardAvailable, offer.pickaxeData);
            break;
        case ToolType::Sword: show(offer.SwordRewardEligible, offer.SwordRewardAvailable, offer.swordData); break;
        // Axe, pickaxe and sword are the tool types an offer is read for here; a card of another
        // type has nothing to show.
        default: GetObject()->SetActive(false); break;
    }
}

void ToolOfferObject::SetupToolModule(const Asset<ToolData>& tool) {
    // An offer can mark the tool as eligible without carrying its data, and the card then hides
    // instead of showing an empty module.
    if (!tool) {
        GetObject()->SetActive(false);
        return;
    }
    _toolReward = true;
    // The count is copied into the callback, while `_setupCount` inside it is read on arrival;
    // they differ once another offer has been set up.
    tool->LoadSprite({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                          if (count == _setupCount) toolIcon->SetSprite(sprite);
                      }});
    // Stored levels start at 0, so level 2 is written as 3LVL.
    levelLabel->SetText(Format("{0}LVL", tool->level + 1));
}

void ToolOfferObject::SetupTicketModule(const SpecialOfferData& offer) {
    _toolReward = false;
    ticketModule->SetActive(true);
    toolsModule->SetActive(false);
    // A resource set for redundant gear replaces the tickets; the two are not shown together.
    if (!offer.resourcePerRedundantGear.Enabled()) {
        rewardIcon->SetSprite(ticketSprite);
        WriteAfterAtlas(ticketAmountLabel, "SpriteAssets/UI/Ticket.asset",
                        Format("{0} {1}", Labels::SpriteTag("Ticket"), offer.ticketsPerRedundantGear));
        return;
    }
    // Copied out of the offer because the callback below needs the amount after this method has
    // returned, when the reference to the offer may no longer hold.
    const RedundantResource resource = offer.resourcePerRedundantGear.Value();
    Icons::LoadResource(
        resource.resourceTypePerRedundantGear, ResourcePicture::Icon, this, _setupCount,
        {this, [this](Asset<Sprite> sprite) { rewardIcon->SetSprite(sprite); }},
        {this, [this, resource](const Asset<ResourceData>& data) {
             // The label waits for two loads, the resource data that names the atlas and then the
             // atlas itself, so that the icon tag has its sprite when the text appears.
             WriteAfterAtlas(
                 ticketAmountLabel, "SpriteAssets/LevelResources/" + data->spriteAsset + ".asset",
                 Format("{0} {1}", Labels::SpriteTag(data->spriteAsset), resource.resourceAmountPerRedundant));
         }});
}
