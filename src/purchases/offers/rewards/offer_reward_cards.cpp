/*
 * Fills reward cards in two steps: what is known at once goes on the card straight away, while
 * sprites, resource data and the atlases of inline icons arrive later through callbacks. Set-ups
 * that load a picture raise a count first, so that a late result can be told from a current one.
 * SpecialOfferReward builds on the pivot of the generic card: its set-ups go through Initialize,
 * which records the pivot's pose once and restores it later, before they write icon and texts. Pop
 * and Appear change the pivot's scale alone, so a card flown elsewhere needs ResetCard to come
 * home.
 */
#include "purchases/offers/rewards/offer_reward_cards.h"

#include <algorithm>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "platform/texts/texts.h"
#include "purchases/offers/special_offer_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/config/resource_info.h"
#include "shell/publisher/remotes.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ResourceOfferObject);
REGISTER_BASE_COMPONENT(GenericOfferReward);
REGISTER_COMPONENT(SpecialOfferReward);

namespace {

constexpr float POP_SECONDS = 0.3f;
constexpr float POP_SCALE = 1.1f;
const std::string TICKET_ATLAS = "SpriteAssets/UI/Ticket.asset";
const std::string TICKET_TAG = "<sprite=\"Ticket\" index=0>";

// Tag("Wood") gives <sprite="Wood" index=0>, which the text shows as the first sprite of that
// atlas.
std::string Tag(const std::string& atlas) {
    return "<sprite=\"" + atlas + "\" index=0>";
}

std::string LevelAtlas(const std::string& atlas) {
    return "SpriteAssets/LevelResources/" + atlas + ".asset";
}

/// Writes the text once the atlas of its inline icon has loaded.
void WriteAfterAtlas(Ref<Text> label, const std::string& atlas, std::string text) {
    // The callback has no owner that could cancel it, so it checks by itself whether the label
    // still exists.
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
    // The background follows the rarity of the resource. A rarity without an entry falls back to
    // the first background, and an empty list leaves the picture as it is.
    const auto card = std::ranges::find(cardBackgrounds, rarity, &RaritiesCards::rarity);
    if (card != cardBackgrounds.end()) {
        cardBackground->SetSprite(card->card);
    } else if (!cardBackgrounds.empty()) {
        cardBackground->SetSprite(cardBackgrounds.front().card);
    }
    // Cleared because the amount is written only after the resource data and then its atlas have
    // loaded; until then the previous amount would stand beside the new card.
    resourceAmount->SetText("");
    ++_setupCount;
    const int amount = resourceInfo.amount;
    Icons::LoadResource(resourceInfo.resourceType, ResourcePicture::Offer, this, _setupCount,
                        {this, [this](Asset<Sprite> sprite) { resourceIcon->SetSprite(sprite); }},
                        {this, [this, amount](const Asset<ResourceData>& data) {
                             _spriteAsset = data->spriteAsset;
                             WriteAfterAtlas(resourceAmount, LevelAtlas(_spriteAsset),
                                             Tag(_spriteAsset) + " " + std::to_string(amount));
                         }});
    Pop();
}

void ResourceOfferObject::SetupTicketModule(int ticketAmount) {
    // Raised before the check for 0, so that hiding the card also makes an earlier resource load
    // outdated.
    ++_setupCount;
    if (ticketAmount == 0) {
        GetObject()->SetActive(false);
        return;
    }
    resourceIcon->SetSprite(ticketSprite);
    // Tickets have no resource type to take a rarity from and use the legendary background. The
    // fallback is the last entry here, where a resource card takes the first.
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

// Scales up to 1.1 and back in two transitions of 0.3 seconds. The second is started by the end of
// the first and runs on the same handle, so the handle covers the whole pop.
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

// The generic reward card

namespace {

constexpr float PHASE_SECONDS = 0.1f;  ///< Unscaled seconds.
constexpr float APPEAR_SECONDS = 0.25f;
constexpr float POP_PEAK = 1.2f;

}  // namespace

void GenericOfferReward::Describe(Fields& fields) {
    fields("rect", rect);
    fields("pivotRect", pivotRect);
    fields.Optional("icon", icon);
    fields("popCurve", popCurve);
    fields("appearCurve", appearCurve);
}

// The first call has to come while the pivot still stands in its authored pose, since whatever it
// finds becomes the pose to return to. That call records even when `reset` is false. Without a
// pivot nothing is recorded and a later call tries again.
void GenericOfferReward::Initialize(bool reset) {
    if (!pivotRect) return;
    if (!std::exchange(_initialized, true)) {
        _initialPivotScale = pivotRect->LocalScale();
        _initialPivotPosition = pivotRect->LocalPosition();
        _initialPivotRotation = pivotRect->LocalRotation();
        return;
    }
    if (reset) ResetCard();
}

void GenericOfferReward::ResetCard() {
    if (!pivotRect) return;
    // The parent goes first: the pose below is local, so it would mean another place while the
    // pivot still hangs under the parent it was flown to.
    pivotRect->SetParent(GetTransform(), false);
    pivotRect->SetLocalScale(_initialPivotScale);
    pivotRect->SetLocalPosition(_initialPivotPosition);
    pivotRect->SetLocalRotation(_initialPivotRotation);
}

void GenericOfferReward::Setup(const Asset<Sprite>& rewardSprite) {
    Initialize(true);
    SetIcon(rewardSprite);
}

void GenericOfferReward::SetIcon(const Asset<Sprite>& rewardSprite) {
    if (icon) icon->SetSprite(rewardSprite);
}

void GenericOfferReward::Pop() {
    if (!pivotRect) return;
    _animation.Run(PopSequence());
}

// Runs two phases, 1 to 1.2 and back to 1, on unscaled time so that a slowed or paused game does
// not hold the pop up. At 0.04 seconds a frame, t takes the values 0, 0.4 and 0.8 in a phase, and
// 1.2 ends it.
Routine GenericOfferReward::PopSequence() {
    for (const auto [from, to] : {std::pair{1.0f, POP_PEAK}, std::pair{POP_PEAK, 1.0f}}) {
        for (float t = 0; t < 1; t += Time::UnscaledDelta() / PHASE_SECONDS) {
            // The clamp keeps a curve that overshoots from pushing the scale outside the two ends
            // of the phase. Halfway back, a curve value of 0.5 gives 1.1.
            pivotRect->SetLocalScale(Vector3(std::lerp(from, to, std::clamp(popCurve.Evaluate(t), 0.0f, 1.0f))));
            co_yield Wait::NextFrame();
        }
    }
    // The loop ends without drawing t = 1, so the last frame may be slightly off; this sets the
    // exact resting scale.
    pivotRect->SetLocalScale(Vector3(1));
}

// A scale of 0 hides the card while its object stays active, which is also where Appear starts
// growing from.
void GenericOfferReward::ResetScale() {
    if (!pivotRect) return;
    pivotRect->SetLocalScale(Vector3(0));
}

void GenericOfferReward::Appear() {
    if (!pivotRect) return;
    // Shares its handle with Pop, as both drive the scale of the same pivot.
    _animation.Run(
        TransitionLocalScale(pivotRect, APPEAR_SECONDS, Vector3(0), Vector3(1), appearCurve).GetTransition(true));
}

// The reward card with a title

void SpecialOfferReward::Describe(Fields& fields) {
    // The inherited fields have to be described here too, or the pivot, icon and curves of the
    // card would not be bound.
    GenericOfferReward::Describe(fields);
    fields("titleText", titleText);
    fields.Optional("descriptionText", descriptionText);
    fields.Optional("background", background);
    fields.Inspect("spriteAsset", _spriteAsset);
}

void SpecialOfferReward::Setup(int ticketCount) {
    Initialize(true);
    _rewardType = SpecialOfferRewardType::Tickets;
    _spriteAsset = "Ticket";
    // The bare number shows at once; the same number with the ticket icon replaces it when the
    // atlas is ready.
    titleText->SetText(std::to_string(ticketCount));
    WriteAfterAtlas(titleText, TICKET_ATLAS, TICKET_TAG + " " + std::to_string(ticketCount));
}

void SpecialOfferReward::Setup(const Asset<ToolData>& toolData) {
    if (!toolData) return;
    // Levels count from 0 and are shown from 1, so level 4 reads as 5. The empty description makes
    // the longer set-up leave that label alone, and the tool's type is written into it afterwards.
    Setup(toolData, ToUpper(Localize("lvl")) + std::to_string(toolData->level + 1), "");
    if (descriptionText) descriptionText->SetText(ToUpper(Localize(EnumName(toolData->type))));
}

void SpecialOfferReward::Setup(const Asset<ToolData>& toolData, const std::string& title,
                               const std::string& description) {
    if (!toolData) return;
    Initialize(true);
    _rewardType = SpecialOfferRewardType::Tool;
    _toolData = toolData;
    const int count = ++_setupCount;
    // The picture made for offers is preferred, with the tool's ordinary one as the fallback.
    const AssetReference& sprite =
        toolData->offerSpriteReference ? toolData->offerSpriteReference : toolData->spriteReference;
    AssetManager::LoadAsset<Sprite>(sprite,
                                    {this,
                                     [this, count](Asset<Sprite> loaded) {
                                         // A card can be set up again while a sprite loads; a
                                         // result with an older count is dropped so that it cannot
                                         // cover the newer icon.
                                         if (count == _setupCount) SetIcon(loaded);
                                     }},
                                    true);
    titleText->SetText(title);
    // The description is a text key and gets localized, while the title is shown exactly as
    // passed.
    if (descriptionText && !description.empty()) descriptionText->SetText(Localize(description));
}

// Follows the same path as a tool: offer picture first, a counted load, and a level shown one
// higher than stored.
void SpecialOfferReward::Setup(const Asset<ArmorData>& armorData) {
    if (!armorData) return;
    Initialize(true);
    _rewardType = SpecialOfferRewardType::Armor;
    const int count = ++_setupCount;
    const AssetReference& sprite =
        armorData->offerSpriteReference ? armorData->offerSpriteReference : armorData->spriteReference;
    AssetManager::LoadAsset<Sprite>(sprite,
                                    {this,
                                     [this, count](Asset<Sprite> loaded) {
                                         if (count == _setupCount) SetIcon(loaded);
                                     }},
                                    true);
    titleText->SetText(ToUpper(Localize("lvl")) + std::to_string(armorData->level + 1));
    if (descriptionText) descriptionText->SetText(ToUpper(Localize(EnumName(armorData->type))));
}

void SpecialOfferReward::Setup(const ResourceInfo& resourceInfo, bool useAmountIcon, bool resourceDescription) {
    // A token card keeps its pivot where a caller flew it.
    Initialize(resourceInfo.resourceType != ResourceType::Token);
    _rewardType = SpecialOfferRewardType::Resource;
    // Depends on the resource type alone, so it does not wait for the loads below.
    if (background) background->SetSprite(AssetManager::Assets().GetRarityCardSprite(resourceInfo.resourceType));
    ++_setupCount;
    const int amount = resourceInfo.amount;
    Icons::LoadResource(resourceInfo.resourceType, ResourcePicture::Offer, this, _setupCount,
                        {this, [this](Asset<Sprite> sprite) { SetIcon(sprite); }},
                        {this, [this, amount, useAmountIcon](const Asset<ResourceData>& data) {
                             // Has to be stored before the label is refreshed, because
                             // RefreshAmountLabel builds the icon's tag and atlas path from it.
                             _spriteAsset = data->spriteAsset;
                             RefreshAmountLabel(amount, useAmountIcon);
                         }});
    if (resourceDescription && descriptionText) {
        descriptionText->SetText(ToUpper(Localize(EnumName(resourceInfo.resourceType))));
    }
}

// Also lets a caller change the number later without a new set-up. With the icon it relies on the
// atlas name that the resource data brought, so that data must have arrived. Rounding down keeps a
// shortened amount from showing more than there is.
void SpecialOfferReward::RefreshAmountLabel(int newAmount, bool useAmountIcon) {
    const std::string amount = MathExt::FormatNumber(newAmount, RoundingType::Down);
    if (!useAmountIcon) {
        titleText->SetText(amount);
        return;
    }
    WriteAfterAtlas(titleText, LevelAtlas(_spriteAsset), Tag(_spriteAsset) + " " + amount);
}

void SpecialOfferReward::UniversalToolCheck() {
    const auto& config = Remotes::Config();
    // Does nothing before a tool set-up or when the setting is anything but 1.
    if (!_toolData || config.useUniversalTool != 1) return;
    const ToolType type = _toolData->type;
    // The other tool types are outside this rule and keep their cards. If the configured type is
    // the sword, axe and pickaxe cards hide and the sword card stays.
    if (type != ToolType::Axe && type != ToolType::Pickaxe && type != ToolType::Sword) return;
    // Only hides: a card that its popup left out, a tool the player has or one of an offer shown before, stays out.
    if (static_cast<int>(type) != config.universalToolType) GetObject()->SetActive(false);
}
