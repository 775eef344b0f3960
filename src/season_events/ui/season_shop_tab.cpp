/*
 * Builds the season shop as a column of category panels, each holding a grid of item cards. The
 * tab makes one panel per distinct category key, each panel makes one card per matching item, and
 * later Setup calls reuse both. A card looks its item up by key and refreshes its state when
 * something is purchased or a buff ends. Selection is shared through the OnSelectCard event, which
 * makes every listening card deselect before one highlights itself. Panels size themselves before
 * the tab adds up their heights for the scrolled content.
 */
#include "season_events/ui/season_shop_tab.h"

#include <cmath>

#include "characters/config/character_data.h"
#include "characters/effects/effect_records.h"
#include "characters/pets/pet_records.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "home/items/home_decoration_data.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_shop_manager.h"
#include "season_events/season_event_time_format.h"
#include "season_events/ui/season_buff.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(SeasonShopCard);
REGISTER_COMPONENT(SeasonShopCategory);
REGISTER_COMPONENT(SeasonShopTab, SeasonTabContent);

namespace {

using Data::Repositories::PetsRepository::PetRecord;

constexpr char CLOCK_SHEET[] = "SpriteAssets/UI/Clock.asset";
constexpr float PANELS_FOOT = 100;         // Below the last panel of a column longer than the view.
constexpr float BUY_GROW_SECONDS = 0.15f;  ///< Unscaled: the chosen card's buy button springing in.

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

}  // namespace

// A card.

void SeasonShopCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rarityCards", rarityCards);
    fields("highlight", highlight);
    fields("icon", icon);
    fields("skinIcon", skinIcon);
    fields("descriptionLabel", descriptionLabel);
    fields("buttonPriceLabel", buttonPriceLabel);
    fields("amountLabel", amountLabel);
    fields("timeLabel", timeLabel);
    fields("lockIcon", lockIcon);
    fields("claimed", claimed);
    fields("button", button);
    fields("amountObject", amountObject);
    fields("timeObject", timeObject);
    fields("inactiveColor", inactiveColor);
    fields("inactiveBackground", inactiveBackground);
    fields("background", background);
    fields("infoPop", infoPop);
    fields("buyButtonBackground", buyButtonBackground);
    fields("buyButton", buyButton);
    fields("ticketSprite", ticketSprite);
    fields.Method("SelectButton", &SeasonShopCard::SelectButton);
    fields.Method("PressedPurchase", &SeasonShopCard::PressedPurchase);
    fields.Inspect("cardKey", _cardKey);
    fields.Inspect("available", _isAvailable);
    fields.Inspect("bought", _isBought);
}

// Looked up by key at each use instead of keeping a pointer, since events and load callbacks can
// come long after Setup. The result is null before Setup has stored the manager, so callers check
// it.
const EventShopItem* SeasonShopCard::Item() const {
    return _eventManager ? _eventManager->ShopManager().GetShopItem(_cardKey) : nullptr;
}

// Initialize has to come before SetAvailable: it stores the key by which the item is found, and
// its picture step may clear _isAvailable. The item passed in is used only on the first call, so a
// card keeps its first item.
void SeasonShopCard::Setup(const EventShopItem& item, Ref<SeasonShopCategory> category) {
    _eventManager = Manager();
    if (!_listening) {
        _listening = true;
        EventManager::UI.OnSelectCard.Add(this, &SeasonShopCard::Deselect);
        // Each card listens to purchases and buff endings, not just to its own, because a buff
        // bought on one card locks the other buff cards until it ends.
        EventManager::Events.OnSeasonShopPurchased.Add(this, &SeasonShopCard::SetAvailable);
        EventManager::Events.OnSeasonEventBuffFinished.Add(this, &SeasonShopCard::SetAvailable);
    }
    _category = category;
    Initialize(item);
    GetObject()->SetActive(true);
    SetAvailable();
}

void SeasonShopCard::OnDeactivated() {
    // The exchange leaves the flag cleared, so the next Setup subscribes again and a second
    // deactivation does nothing.
    if (!std::exchange(_listening, false)) return;
    EventManager::UI.OnSelectCard.Remove(this, &SeasonShopCard::Deselect);
    EventManager::Events.OnSeasonShopPurchased.Remove(this, &SeasonShopCard::SetAvailable);
    EventManager::Events.OnSeasonEventBuffFinished.Remove(this, &SeasonShopCard::SetAvailable);
}

void SeasonShopCard::Initialize(const EventShopItem& item) {
    if (std::exchange(_initialized, true)) return;
    _cardKey = item.ItemKey();
    // Named after its item, so that a script or the inspector finds it.
    GetObject()->SetName(_cardKey);
    const std::string sheet = _eventManager->CurrentEventData()->ResourceIconSpriteName();
    // The plain price shows until the sprite asset arrives, and the callback then puts the
    // currency icon in front of it.
    buttonPriceLabel->SetText(ToText(item.price));
    // The price is copied into the callback because the item reference may no longer be valid when
    // the load ends. The tag uses the part after the last slash: "UI/Coin" gives "Coin", and a
    // name without a slash is used whole, since npos + 1 wraps to 0.
    AssetManager::LoadSpriteAsset(
        sheet + ".asset",
        {this, [this, sheet, price = item.price](Asset<SpriteAsset>) {
             buttonPriceLabel->SetText(
                 Format("<size=110%>{0}</size>{1}", Labels::SpriteTag(sheet.substr(sheet.rfind('/') + 1)), price));
         }});
    // Also the amount shown flying after a purchase. Other types than resources drop the fraction,
    // so 2.9 per buy becomes 2.
    _itemAmount = item.type == SeasonEventRewardType::Resource ? SeasonEventShopManager::GetResourceAmount(item)
                                                               : static_cast<int>(std::trunc(item.itemsPerBuy));
    amountLabel->SetText(item.type == SeasonEventRewardType::Skin   ? Localize("character")
                         : item.type == SeasonEventRewardType::Pets ? Localize("pet")
                                                                    : ToText(_itemAmount));
    skinIcon->GetObject()->SetActive(false);
    icon->GetObject()->SetActive(true);
    SetupPicture(item);
    SetupDescription(item);
    background->SetSprite(rarityCards.empty() ? nullptr
                                              : rarityCards[static_cast<std::size_t>(item.rarity) < rarityCards.size()
                                                                ? static_cast<std::size_t>(item.rarity)
                                                                : 0]);
}

void SeasonShopCard::SetupPicture(const EventShopItem& item) {
    using enum SeasonEventRewardType;
    switch (item.type) {
        case Resource:
            Icons::LoadResource(item.resourceType, ResourcePicture::Icon, this,
                                {this, [this](Asset<Sprite> sprite) { Icons::Show(icon, sprite); }});
            break;
        case Tickets: Icons::Show(icon, ticketSprite); break;
        case Skin:
        case Pets: {
            // What the card offers comes from the shop manager's choice, not straight from the
            // item. An empty name means there is nothing to offer.
            const auto [candidate, ownKind] = _eventManager->ShopManager().GetAvailableShopReward(item);
            if (candidate.empty()) {
                icon->GetObject()->SetActive(false);
                // SetAvailable combines this flag with the stock, so the card cannot be bought
                // even when some stock is left.
                _isAvailable = false;
                break;
            }
            // The name's prefix picks the kind of asset to load, not the item's type, so both
            // types share this branch.
            if (candidate.starts_with("Character")) {
                icon->GetObject()->SetActive(false);
                AssetManager::LoadAsset<CharacterData>("Characters/" + candidate + ".asset",
                                                       {this,
                                                        [this](Asset<CharacterData> character) {
                                                            if (!character) return;
                                                            Icons::Show(skinIcon, character->characterSprite);
                                                            // Only a skin item takes the character's title as
                                                            // its description; the item is looked up again
                                                            // because the load may end later.
                                                            if (Item() && Item()->type == SeasonEventRewardType::Skin) {
                                                                descriptionLabel->SetText(Localize(character->title));
                                                            }
                                                        }},
                                                       false);
            } else {
                AssetManager::LoadAsset<PetRecord>("PetRecords/" + candidate + ".asset",
                                                   {this,
                                                    [this](Asset<PetRecord> record) {
                                                        if (record) Icons::Show(icon, record->sprite);
                                                    }},
                                                   false);
            }
            break;
        }
        case Building: {
            // The first decoration of the list that the player does not own yet.
            const std::string building = _eventManager->ShopManager().GetAvailableShopReward(item).first;
            if (building.empty()) {
                icon->GetObject()->SetActive(false);
                _isAvailable = false;
                break;
            }
            AssetManager::LoadAsset<HomeDecorationData>("Decorations/" + building + ".asset",
                                                        {this,
                                                         [this](Asset<HomeDecorationData> decoration) {
                                                             if (decoration) Icons::Show(icon, decoration->GetSprite());
                                                         }},
                                                        true);
            break;
        }
        case Attribute:
        case Effect:
            // Hidden first, so that no earlier picture shows while the buff's icon is being
            // loaded.
            icon->GetObject()->SetActive(false);
            LoadSeasonBuffIcon(this, item, icon);
            break;
        default: break;
    }
}

void SeasonShopCard::SetupDescription(const EventShopItem& item) {
    // Hidden by default; SetAvailable, which runs after this in Setup, shows it again when there
    // is a count or a duration to give.
    timeObject->SetActive(false);
    if (!IsSeasonBuff(item.type)) {
        descriptionLabel->SetText(Localize(item.descriptionKey));
        return;
    }
    // A percentage reads as its number of hundredths, 25 for a quarter; the description writes the percent sign.
    float value = 0;
    // An attribute gives the top of its range unscaled, while an effect is scaled only when its
    // value is a percentage. A buff without an effect reads 0.
    if (item.type == SeasonEventRewardType::Attribute) {
        value = item.attribute.valueRange.max;
    } else if (item.effect) {
        value = item.effect->Value() * (item.effect->GetValueType() == ::Core::ValueType::Percentage ? 100 : 1);
    }
    descriptionLabel->SetText(Localize(item.descriptionKey, ToText(value), "<br>"));
    amountObject->SetActive(false);
}

// While a buff runs, the other buff cards are blocked, but the card whose key is saved as the
// buff's stays open, so that the same buff can be bought again.
bool SeasonShopCard::BuffBlocked(const EventShopItem& item) const {
    return IsSeasonBuff(item.type) && SeasonBuffRunning() &&
           SaveManager::I->GetSeasonEventSave()->BuffKey() != _cardKey;
}

// Works out one of three states: open, bought out or locked. It reads the stock afresh each time,
// so it can serve both as a step of Setup and as an event handler.
void SeasonShopCard::SetAvailable() {
    const EventShopItem* item = Item();
    if (!item) return;
    const int left = _eventManager->ShopManager().GetShopItemAmount(_cardKey);
    // A count of -1 does not limit buying, so it passes like a positive one; 0 means bought out.
    bool available = _isAvailable && (left == -1 || left > 0);
    const bool bought = left == 0;
    if (available && BuffBlocked(*item)) available = false;
    // With -1 left and an item amount of 3 the label reads x3, with 2 left it reads x2, and with
    // both at -1 no count is set.
    if (left == -1 && item->amount != -1) {
        timeObject->SetActive(true);
        timeLabel->SetText(Format("x{0}", item->amount));
    } else if (left > 0) {
        timeObject->SetActive(true);
        timeLabel->SetText(Format("x{0}", left));
    }
    // For timed items the duration takes over the label once the clock sprite has loaded; until
    // then a count set above can still show.
    if (IsSeasonBuff(item->type) || item->type == SeasonEventRewardType::GoldenTools) {
        timeObject->SetActive(true);
        const int seconds = static_cast<int>(item->itemsPerBuy);
        AssetManager::LoadSpriteAsset(CLOCK_SHEET, {this, [this, seconds](Asset<SpriteAsset>) {
                                                        timeLabel->SetText(Labels::SpriteTag("Clock") + " " +
                                                                           SeasonEventTimeFormat::Duration(seconds));
                                                    }});
    }
    _isBought = bought;
    if (available) {
        // A rarity beyond the list takes the last sprite: 5 with four sprites gives index 3. An
        // empty list is tested first, because size() - 1 would wrap round.
        background->SetSprite(
            rarityCards.empty()
                ? nullptr
                : rarityCards[std::min(static_cast<std::size_t>(item->rarity), rarityCards.size() - 1)]);
        button->SetActive(true);
        claimed->SetActive(false);
        lockIcon->SetActive(false);
        icon->SetColor(Color::WHITE);
        descriptionLabel->SetColor(Color::WHITE);
    } else if (bought) {
        background->SetSprite(inactiveBackground);
        button->SetActive(false);
        claimed->SetActive(true);
        lockIcon->SetActive(false);
        // Has to follow the label steps above, which may just have shown this for a timed item.
        timeObject->SetActive(false);
    } else {
        claimed->SetActive(false);
        lockIcon->SetActive(true);
        background->SetSprite(inactiveBackground);
        button->SetActive(false);
        icon->SetColor(inactiveColor);
        descriptionLabel->SetColor(inactiveColor);
    }
}

void SeasonShopCard::SelectButton() {
    if (_isSelected) return;
    // Raised before this card is marked, because this card listens too: its own Deselect would
    // otherwise undo the highlight and the flag set below.
    EventManager::UI.OnSelectCard.Raise();
    highlight->SetActive(true);
    _isSelected = true;
    // After the button's own enabling, which shows it at once at its full size.
    buyButton->Enable(false);
    Tween::KillAll(buyButtonBackground);
    // Starts from nothing so that the tween has a size to grow from. Being unscaled, it also runs
    // while game time is stopped.
    buyButtonBackground->SetLocalScale(Vector3(0));
    Tween::Scale(buyButtonBackground, 1.0f, BUY_GROW_SECONDS).SetEase(Ease::OutBack).SetUnscaled();
}

void SeasonShopCard::Deselect() {
    highlight->SetActive(false);
    _isSelected = false;
    buyButton->Disable(false);
    // A tween still growing would otherwise bring the button back after its scale is set to zero.
    Tween::KillAll(buyButtonBackground);
    buyButtonBackground->SetLocalScale(Vector3(0));
}

void SeasonShopCard::PressedPurchase() {
    // Cleared before the early returns, so that a card left highlighted after a failed attempt can
    // be selected again.
    _isSelected = false;
    const EventShopItem* item = Item();
    if (!item) return;
    // Holding exactly the price is enough: 50 coins buy an item that costs 50.
    if (SaveManager::I->Resources()->GetResourceAmount(ResourceType::EventCoin) < item->price) {
        infoPop->Show();
        return;
    }
    // The flight starts once the purchase is paid, so that the counter counts up from what was held to the saved
    // amount and does not fall back below what is held before the grant.
    const SeasonEventRewardType type = item->type;
    // Type and resource are copied first, so that nothing after the purchase reads through the
    // item pointer.
    const ResourceType resource = item->resourceType;
    // Only resources and tickets fly to their counters; other types and a refused purchase go
    // straight to deselecting.
    if (_eventManager->ShopManager().BuyShopItem(_cardKey)) {
        const Vector3 from = GetTransform()->Position();
        if (type == SeasonEventRewardType::Resource) {
            _eventManager->ResourceFly(resource, from, _itemAmount, true);
        } else if (type == SeasonEventRewardType::Tickets) {
            _eventManager->TicketFly(from, _itemAmount);
        }
    }
    Deselect();
}

// A category.

void SeasonShopCategory::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("card", card);
    fields("ribbonLabel", ribbonLabel);
    fields("content", content);
    fields("mainParent", mainParent);
}

void SeasonShopCategory::Setup(const std::vector<EventShopItem>& shopItems, const std::string& category) {
    // Panels and cards are made once. Cards start inactive, and each is shown by its own Setup.
    if (!std::exchange(_isInitialized, true)) {
        ribbonLabel->SetText(Localize(category));
        for (const EventShopItem& item : shopItems) {
            if (item.categoryKey != category) continue;
            const auto made = Instantiate(card, content);
            made->GetObject()->SetActive(false);
            _cards.push_back(made);
        }
        GetObject()->SetActive(true);
    }
    std::size_t index = 0;
    for (const EventShopItem& item : shopItems) {
        // The nth item of the category goes to the nth card. The bound matters if the list has
        // grown since the cards were made: extra items get no card.
        if (item.categoryKey == category && index < _cards.size()) _cards[index++]->Setup(item, this);
    }
    // Comes after the cards' Setup, where they subscribe, so that each one starts deselected with
    // its buy button shrunk away. It reaches the cards of other categories as well.
    EventManager::UI.OnSelectCard.Raise();
    // The cast keeps the fraction for rounding up, so a part-filled row gets its full height: 7
    // cards in 3 columns would need 3 rows.
    const float rows = std::ceil(static_cast<float>(_cards.size()) / CollumnsCount);
    const float height = rows * RowHeight + RibbonHeight;
    content->SetSize({mainParent->Size().x, height});
    mainParent->SetSizeDelta({0, height});
}

// The tab.

void SeasonShopTab::Describe(Fields& fields) {
    SeasonTabContent::Describe(fields);
    fields("panelContent", panelContent);
    fields("viewPortRect", viewPortRect);
}

void SeasonShopTab::Initialize() {
    if (std::exchange(_initialized, true)) return;
    for (const EventShopItem& item : Manager()->CurrentEventData()->ShopItems()) {
        // Panels follow the order in which categories first appear: items keyed a, b, a give the
        // panels a and b. Both lists grow together, so one index serves for a panel and its key.
        if (std::ranges::find(_categories, item.categoryKey) != _categories.end()) continue;
        _categories.push_back(item.categoryKey);
        _itemsSpawned.push_back(Instantiate(tabItemsTemplate, panelContent));
        _itemsSpawned.back()->SetName(item.categoryKey);
    }
}

void SeasonShopTab::Setup() {
    if (!Manager()->CurrentEventData()) return;
    Initialize();
    const auto& items = Manager()->CurrentEventData()->ShopItems();
    for (std::size_t index = 0; index < _itemsSpawned.size(); ++index) {
        // Done for all panels before the heights are added up below, since each category sets its
        // height from its cards.
        _itemsSpawned[index]->GetComponent<SeasonShopCategory>()->Setup(items, _categories[index]);
    }
    float height = 0;
    for (const Ref<SceneObject>& panel : _itemsSpawned) height += RectOf(panel)->Size().y;
    // In a view 1000 high, panels of 800 give content the size of the view, while panels of 1300
    // give 1400 with the foot included.
    if (height < viewPortRect->Size().y) {
        panelContent->SetSize(viewPortRect->Size());
    } else {
        panelContent->SetSizeDelta({0, height + PANELS_FOOT});
    }
    // The column hangs from its top: it opens at its head.
    panelContent->SetAnchoredPosition({panelContent->AnchoredPosition().x, 0});
}
