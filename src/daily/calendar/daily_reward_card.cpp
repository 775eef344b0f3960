/*
 * Works out what a calendar day gives, draws the card for its state, and pays the reward out.
 * Setup picks the reward, and SetState then chooses the look; Reveal, LeavePreview, Grant and
 * CountUp serve the opening of the current card. Tool and armor rewards are found through
 * callbacks, so a card can start as coins and turn into an item later. Every change of look goes
 * through ShowLook, which derives the visible parts from the state flags.
 */
#include "daily/calendar/daily_reward_card.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(DailyRewardCard);

using Data::Repositories::ArmorsRepository::ArmorRepository;
using Data::Repositories::ToolsRepository::ToolRepository;

namespace {

constexpr float COUNT_DURATION = 1;  ///< Seconds of unscaled time.

}  // namespace

void DailyRewardCard::Describe(Fields& fields) {
    fields("content", content);
    fields("icon", icon);
    fields("background", background);
    fields("ticketsMarker", ticketsMarker);
    fields("extra", extra);
    fields("multiplier", multiplier);
    fields("cover", cover);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("ticketSprite", ticketSprite);
    fields("axeSprite", axeSprite);
    fields("pickaxeSprite", pickaxeSprite);
    fields("swordSprite", swordSprite);
    fields("chestplateSprite", chestplateSprite);
    fields("helmetSprite", helmetSprite);
    fields("closedBackground", closedBackground);
    fields("currentBackground", currentBackground);
    fields("openedBackground", openedBackground);
    fields("closedTitleColor", closedTitleColor);
    fields("currentTitleColor", currentTitleColor);
    fields("openedTitleColor", openedTitleColor);
}

// Leaves the opened and current flags as they were, so SetState has to follow to draw the card's
// look. The index counts from zero: index 0 is titled as day 1.
void DailyRewardCard::Setup(Ref<DailyRewardsScreen> screen, const DailyRewardData& data, int index) {
    _screen = screen;
    _data = data;
    _index = index;
    _revealed = false;
    _previewing = false;
    titleText->SetText(Localize("day", index + 1));
    SetupData();
}

// Clears the previous reward, then takes the first kind present: tickets, tool, armor, resource. A
// day that names both tickets and a tool gives only the tickets.
void DailyRewardCard::SetupData() {
    _rewardTool = nullptr;
    _rewardArmor = nullptr;
    _rewardResource.reset();
    _rewardTickets = 0;
    _showAdButton = false;
    ticketsMarker->SetActive(false);
    if (_data.tickets > 0) {
        _rewardTickets = _data.tickets;
        icon->SetSprite(ticketSprite);
        descriptionText->SetText(Format("X {0}", _data.tickets));
        ticketsMarker->SetActive(true);
        _showAdButton = true;
        return;
    }
    if (_data.tool != ToolType::None || _data.armor != ArmorType::None) {
        // Coins until the next level is found: a kind never owned, or owned at its top level, stays a coin card.
        ShowResource({ResourceType::Coin, 500});
        ItemSave& items = *SaveManager::I->Items();
        if (_data.tool != ToolType::None) {
            const ToolType kind = _data.tool;
            // Two lookups in a row: the highest level owned, then the data one level above it.
            // Owning level 3 asks for level 4. Each early return leaves the 500 coins in place as
            // the reward.
            items.GetToolHighestLevel(kind, {this, [this, kind](Asset<ToolData> owned) {
                                                 if (!owned) return;
                                                 ToolRepository::LoadToolData(
                                                     kind, owned->level + 1,
                                                     {this, [this, owned](Asset<ToolData> next) {
                                                          if (!next || next == owned) return;
                                                          // Dropping the coins also turns away their icon and
                                                          // overlay if those finish loading later, since
                                                          // ShowResource's callbacks check this field before
                                                          // they draw.
                                                          _rewardResource.reset();
                                                          _rewardTool = next;
                                                          using enum ToolType;
                                                          // Any kind other than axe or pickaxe gets the sword
                                                          // picture.
                                                          ShowItem(next->type == Axe       ? axeSprite
                                                                   : next->type == Pickaxe ? pickaxeSprite
                                                                                           : swordSprite);
                                                      }});
                                             }});
        } else {
            const ArmorType kind = _data.armor;
            items.GetArmorHighestLevel(
                kind, {this, [this, kind](Asset<ArmorData> owned) {
                           if (!owned) return;
                           ArmorRepository::LoadArmorData(
                               kind, owned->level + 1,
                               {this, [this, owned](Asset<ArmorData> next) {
                                    if (!next || next == owned) return;
                                    _rewardResource.reset();
                                    _rewardArmor = next;
                                    // Any armor other than a helmet gets the chestplate picture.
                                    ShowItem(next->type == ArmorType::Helmet ? helmetSprite : chestplateSprite);
                                }});
                       }});
        }
        return;
    }
    if (_data.resource.resourceType != ResourceType::None && _data.resource.amount > 0) ShowResource(_data.resource);
}

// Shows the plain number at once and adds the pictures as they arrive. The callbacks check that a
// resource is still the reward, because an item may have replaced it meanwhile.
void DailyRewardCard::ShowResource(const ResourceInfo& resource) {
    _rewardResource = resource;
    _showAdButton = true;
    descriptionText->SetText(MathExt::FormatNumber(resource.amount));
    // The amount's inline icon comes from the kind's overlay sheet, asked for once the record is known.
    const auto loadOverlay = [this, resource](const Asset<ResourceData>& data) {
        if (!_rewardResource) return;
        const std::string sheet = data->spriteAsset + "Overlay";
        AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset",
                                      {this, [this, sheet, resource](auto) {
                                           if (!_rewardResource) return;
                                           // Stored only after the sheet has loaded, so AmountText
                                           // does not name a sheet before then; CountUp's later
                                           // texts pick it up too.
                                           _resourceSprite = sheet;
                                           descriptionText->SetText(AmountText(resource.amount));
                                       }});
    };
    Icons::LoadResource(resource.resourceType, ResourcePicture::Icon, this,
                        {this,
                         [this](Asset<Sprite> sprite) {
                             if (_rewardResource) icon->SetSprite(sprite);
                         }},
                        {this, loadOverlay});
}

void DailyRewardCard::ShowItem(const Asset<Sprite>& sprite) {
    // Grant gives an item once whatever the multiplier, so the multiplier badge is not offered.
    _showAdButton = false;
    ticketsMarker->SetActive(false);
    icon->SetSprite(sprite);
    descriptionText->SetText(Localize("lvl") + " +1");
    // The item can arrive after SetState has drawn the card, so the look is redrawn with the new
    // flag.
    ShowLook();
}

// Tickets take the "X" form and resources the formatted number, followed by the inline icon if its
// sheet is known.
std::string DailyRewardCard::AmountText(int amount) const {
    if (_rewardTickets > 0) return Format("X {0}", amount);
    const std::string number = MathExt::FormatNumber(amount);
    return _resourceSprite.empty() ? number : number + Format("<sprite=\"{0}\" index=0>", _resourceSprite);
}

void DailyRewardCard::SetState(bool opened, bool current) {
    _opened = opened;
    _current = current;
    ShowLook();
}

void DailyRewardCard::ShowLook() {
    // Current outranks opened: a card with both flags set is still drawn as the current one, with
    // its cover until revealed.
    const bool claimed = _opened && !_current;
    const bool shown = claimed || (_current && _revealed);
    background->SetSprite(claimed ? openedBackground : _current ? currentBackground : closedBackground);
    titleText->SetColor(claimed ? openedTitleColor : _current ? currentTitleColor : closedTitleColor);
    icon->GetObject()->SetActive(shown);
    // The amount shows only on the revealed current card, whereas the icon also stays on claimed
    // ones.
    descriptionText->GetObject()->SetActive(_current && _revealed);
    cover->SetActive(_current && !_revealed);
    // A claimed card shows only the icon of what it gave.
    ticketsMarker->SetActive(_rewardTickets > 0 && !claimed);
    extra->SetActive(!claimed && !_revealed);
    multiplier->SetActive(!claimed && !_revealed && _showAdButton);
    animator->SetBool("Active", _current && !_revealed);
}

// The face does not appear at once: the flags change when the opening animation raises its
// "Preview" event. The handler is therefore registered before the trigger is set, and `onPreview`
// runs after the new look is drawn.
void DailyRewardCard::Reveal(Action<> onPreview) {
    SoundManager::I->DailyCardFlip();
    animatorEventHandler->ResetEvents();
    animatorEventHandler->AddCustomEvent("Preview", {this, [this, onPreview] {
                                                         _revealed = true;
                                                         _previewing = true;
                                                         ShowLook();
                                                         onPreview();
                                                     }});
    animator->SetTrigger("Open");
}

void DailyRewardCard::LeavePreview() {
    SoundManager::I->PickupSpecial(0);
    // The revealed flag stays set, so a card that is still current keeps its icon and amount
    // instead of going back under its cover.
    _previewing = false;
    ShowLook();
}

// Tests the item first, then the resource, then tickets, and pays out exactly one of them. Nothing
// happens when the day holds no reward.
void DailyRewardCard::Grant(int times) {
    if (_rewardTool) {
        SaveManager::I->Items()->UnlockTool(_rewardTool, {.equip = true, .save = true, .spawn = true});
        // Without a current inventory the item is still unlocked, and only this respawn is left
        // out.
        if (const auto inventory = PlayerInventory::Current()) inventory->SpawnToolsAndArmors();
    } else if (_rewardArmor) {
        SaveManager::I->Items()->UnlockArmor(_rewardArmor, {.equip = true, .save = true, .spawn = true});
        if (const auto inventory = PlayerInventory::Current()) inventory->SpawnToolsAndArmors();
    } else if (_rewardResource) {
        const int amount = _rewardResource->amount * times;
        Analytics::AnalyticsTracker::TrackSoftIncome(_rewardResource->resourceType, amount, "Daily Reward");
        Analytics::AnalyticsTracker::TrackResourceMovement(_rewardResource->resourceType, amount, "DailyReward");
        SaveManager::I->Resources()->AddResource(_rewardResource->resourceType, amount,
                                                 {.save = true, .refresh = true, .addToTotal = true});
    } else if (_rewardTickets > 0) {
        Analytics::AnalyticsTracker::TrackHardIncome(_rewardTickets, "Daily reward");
        SaveManager::I->Game()->AddTickets(_rewardTickets * times, false);
    }
}

// Changes only the text; the payout itself is in Grant. Doubling 500 coins counts from 500 to 1000
// and shows 625 after a quarter of a second.
Routine DailyRewardCard::CountUp(int times) {
    const int base = _rewardTickets > 0 ? _rewardTickets : _rewardResource ? _rewardResource->amount : 0;
    animator->SetTrigger("Pop");
    SoundManager::I->ThrowTickets();
    const int target = base * times;
    // Too small to count through: one ticket doubled, or an empty reward with its target of 0, is
    // written at once.
    if (target <= 2) {
        descriptionText->SetText(AmountText(target));
        co_return;
    }
    for (float elapsed = 0; elapsed < COUNT_DURATION;) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        const float share = std::min(1.0f, elapsed / COUNT_DURATION);
        // The cast drops the fraction, so with a positive gain the number steps up only once a
        // whole unit is reached.
        descriptionText->SetText(AmountText(base + static_cast<int>(static_cast<float>(target - base) * share)));
    }
    // Writes the exact integer, since a float cannot hold every whole number above 16,777,216 and
    // the last step could be slightly off.
    descriptionText->SetText(AmountText(target));
}
