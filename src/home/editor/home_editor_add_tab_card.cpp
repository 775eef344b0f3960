/*
 * Shows one item for sale in an add tab, paints whether it can be had, and places it on the
 * selected ground tile when pressed. What differs between kinds of content is read through Kind(),
 * so the steps here are shared. Initialize must come first, because it stores the look that Clear
 * restores. Setup then takes an item, fills the cost and subscribes Refresh to it, so that changes
 * in the cost repaint the card. A press goes from SelectButton through payment to Select, which
 * changes the tile and saves.
 */
#include "home/editor/home_editor_add_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_decoration_data.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

namespace {

constexpr char PRESTIGE_SPRITE_ASSET[] = "SpriteAssets/UI/Prestige.asset";

// Keeps x and y of the item's offset and drops z, since anchored positions are two-dimensional.
Vector2 IconOffset(const HomeItemData& data) {
    const Vector3 offset = data.IconOrientation().Offset();
    return {offset.x, offset.y};
}

}  // namespace

// The shop's own supply plus what the save adds for this item: 3 from the shop and 2 from the save
// make 5.
int HomeEditorAddTabCard::TotalSupply(const HomeItemData& data) {
    return data.ShopSupply() + SaveManager::I->Home()->GetItemAdditionalSupply(data.Name());
}

void HomeEditorAddTabCard::Describe(Fields& fields) {
    fields("rect", rect);
    fields("button", button);
    fields("infoPopup", infoPopup);
    fields("titleText", titleText);
    fields("backgroundImage", backgroundImage);
    fields("itemIconRect", itemIconRect);
    fields("itemIconImage", itemIconImage);
    fields("prestigeHolder", prestigeHolder);
    fields("prestigeBackgroundImage", prestigeBackgroundImage);
    fields("prestigeTitleText", prestigeTitleText);
    fields("supplyHolder", supplyHolder);
    fields("supplyBackgroundImage", supplyBackgroundImage);
    fields("supplyTitleText", supplyTitleText);
    fields("requirementHolder", requirementHolder);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    fields("appearEffects", appearEffects);
    fields.Inspect("available", available);
    fields.Inspect("outOfStock", outOfStock);
    fields.Inspect("prestigeAmount", prestigeAmount);
    fields.Inspect("scrollContentPositionX", scrollContentPositionX);
    fields.Method("SelectButton", &HomeEditorAddTabCard::SelectButton);
}

// Must run while the card still has its layout look. Run after a Setup, it would store that item's
// sprite as the one Clear returns to.
void HomeEditorAddTabCard::Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorAddTab> tab) {
    homeEditorScreen = screen;
    _tab = tab;
    initialItemIconAnchoredPosition = itemIconRect->AnchoredPosition();
    initialBackgroundColor = backgroundImage->GetColor();
    initialItemIconColor = itemIconImage->GetColor();
    initialBackgroundSprite = backgroundImage->GetSprite();
    initialItemIconSprite = itemIconImage->GetSprite();
}

void HomeEditorAddTabCard::Clear() {
    button->Disable(false, false);
    titleText->GetObject()->SetActive(false);
    backgroundImage->SetColor(initialBackgroundColor);
    backgroundImage->SetSprite(initialBackgroundSprite);
    itemIconImage->SetColor(initialItemIconColor);
    itemIconImage->SetSprite(initialItemIconSprite);
    // Only the height is reset; x stays where the icon is now.
    itemIconRect->SetAnchoredPosition({itemIconRect->AnchoredPosition().x, 0});
    prestigeHolder->SetActive(false);
    requirementHolder->SetActive(false);
    // An empty card shows no count of the item that it held before.
    supplyHolder->SetActive(false);
    // Nor is it left half grown when its appearance was cut short.
    CustomAnimator::Stop(appearRoutines);
    rect->SetLocalScale(Vector3(1));
    _cost.Unsubscribe(this);
    // Without an item Refresh returns at once, and a prestige sprite that loads late finds another
    // item than its own and writes nothing.
    data = nullptr;
    available = false;
    outOfStock = false;
}

// Ends the subscription made in Setup. A card that is switched on again follows its cost once
// Setup has run again.
void HomeEditorAddTabCard::OnDeactivated() {
    _cost.Unsubscribe(this);
    Component::OnDeactivated();
}

// Both must hold: a kind whose table turns the tutorial branch off takes the ordinary path even
// while the tutorial runs.
bool HomeEditorAddTabCard::InTutorial() const {
    return Kind().tutorialBranch && SaveManager::I->Home()->IsTutorial();
}

bool HomeEditorAddTabCard::HoldsKind(const HomeGroundTile& tile) const {
    return (tile.*Kind().holds)();
}

// The cost and the prestige amount are settled first, because the badge and Refresh below read
// them. The item must not be null, as its data is read without a test.
void HomeEditorAddTabCard::Setup(Asset<HomeItemData> item, bool animate, bool appear) {
    data = item;
    HomeSave& home = *SaveManager::I->Home();
    if (InTutorial()) {
        _cost.Clear();
        prestigeAmount = Kind().tutorialPrestige;
    } else {
        prestigeAmount = data->PrestigeAmount();
        _cost.Set(data->GetRequirementTier());
    }
    titleText->SetText(data->Title());
    titleText->GetObject()->SetActive(true);
    // A shop supply below 1 means no limit, so there is no count to show. Otherwise the text is
    // built over total: 4 built of 3 + 2 reads "4/5".
    supplyHolder->SetActive(data->ShopSupply() >= 1);
    if (data->ShopSupply() >= 1)
        supplyTitleText->SetText(fmt::format("{0}/{1}", home.GetBuiltItem(data->Name()), TotalSupply(*data)));
    itemIconImage->SetSprite(data->GetSprite());
    // Only the alpha changes, so the icon keeps its tint and becomes opaque. Clear brings the
    // stored colour back.
    Color icon = itemIconImage->GetColor();
    icon.a = 1;
    itemIconImage->SetColor(icon);
    prestigeHolder->SetActive(prestigeAmount >= 1);
    if (prestigeAmount >= 1) {
        // The text waits for the sprite asset. By then the card may hold another item, so the
        // callback carries its own item and amount and gives up when the item no longer matches.
        AssetManager::LoadSpriteAsset(PRESTIGE_SPRITE_ASSET, {this, [this, item, amount = prestigeAmount](auto) {
                                                                  if (data != item) return;
                                                                  prestigeTitleText->SetText(fmt::format(
                                                                      fmt::runtime(Kind().prestigeFormat), amount));
                                                              }});
    }
    // Painted once by hand, as the subscription to the cost follows further down.
    Refresh();
    if (animate) PlayAppearAnimation();
    if (appear) EffectManager::Spawn(appearEffects, {rect->Position(), rect->Rotation(), rect}, true);
    button->Enable(false, false);
    _cost.Subscribe(this, {this, &HomeEditorAddTabCard::Refresh});
    AfterSetup();
}

void HomeEditorAddTabCard::PlayAppearAnimation() {
    const Curve& curve = homeEditorScreen->CardAppearCurve();
    // From the curve's start at once, not a frame later at full size.
    rect->SetLocalScale(Vector3(curve.Evaluate(0)));
    CustomAnimator::Play(this, TransitionLocalScale(rect, curve), appearRoutines, true);
}

void HomeEditorAddTabCard::Refresh() {
    if (!data) return;
    UpdateAvailability({this, &HomeEditorAddTabCard::PaintAvailability});
}

// Settles available and outOfStock, then runs the callback once on each path, so painting sees the
// finished state. Stock is tested before cost: an item that is sold out is unavailable even when
// it is free.
void HomeEditorAddTabCard::UpdateAvailability(Action<> callback) {
    const HomeSave& home = *SaveManager::I->Home();
    const int supply = data->ShopSupply();
    // With a total of 5, 4 built leaves 1 and the item is in stock; 5 built leaves 0 and it is
    // not. A shop supply below 1 skips the count.
    const bool inStock = supply < 1 || TotalSupply(*data) - home.GetBuiltItem(data->Name()) > 0;
    if (!inStock) {
        available = false;
        outOfStock = true;
        return callback();
    }
    outOfStock = false;
    if (_cost.Free()) {
        available = true;
        // With no price to show, the icon sits at the item's offset alone; ShowPrice adds the same
        // offset to the layout position instead.
        itemIconRect->SetAnchoredPosition(IconOffset(*data));
        requirementHolder->SetActive(false);
        return callback();
    }
    // Known at once from what is held; only the text waits for its icons.
    available = _cost.Affordable();
    const Asset<HomeItemData> shown = data;
    // Tells whether the card still holds the item for which the text was asked, so that a late
    // text can be told from a current one.
    const auto current = [this, shown] { return data == shown; };
    // A cost with resources passes ShowPrice along as the text's callback; one without them shows
    // the price holder right away.
    if (_cost.HasResources()) {
        _cost.WriteText(homeEditorScreen->AvailableColor(), homeEditorScreen->UnavailableColor(), requirementsTitleText,
                        {this, [this] { ShowPrice(); }}, current);
    } else {
        ShowPrice();
        _cost.WriteText(homeEditorScreen->AvailableColor(), homeEditorScreen->UnavailableColor(), requirementsTitleText,
                        {}, current);
    }
    callback();
}

// May run after Clear as a late callback, hence the test of the item before its offset is read.
void HomeEditorAddTabCard::ShowPrice() {
    if (data) itemIconRect->SetAnchoredPosition(initialItemIconAnchoredPosition + IconOffset(*data));
    requirementHolder->SetActive(true);
}

void HomeEditorAddTabCard::PaintAvailability() {
    const HomeEditorScreen& screen = *homeEditorScreen;
    screen.PaintCard(available, {backgroundImage}, {prestigeBackgroundImage, requirementBackgroundImage});
    supplyBackgroundImage->SetColor(available && !outOfStock ? screen.InStockColor() : screen.OutOfStockColor());
}

// Acts on a card with an item and a selected tile that does not yet hold this kind. A sold-out
// item gives a message, an affordable one is paid for and placed, and one that costs too much is
// scrolled into place before the shortfall is offered.
void HomeEditorAddTabCard::SelectButton() {
    const Ref<HomeGroundTile> tile = homeEditorScreen->SelectedTile();
    if (!data || !tile || HoldsKind(*tile)) return;
    // Tested again at the press: what is held may have changed since the card was painted.
    Refresh();
    if (outOfStock) return infoPopup->Show(Localize("maxBuilt"));
    if (available) {
        // A free item skips Pay. When Pay fails nothing is placed, and the card is painted again
        // from the current holdings.
        if (!_cost.Free() && !_cost.Pay(Kind().place, {.resourceMovement = Kind().reportsResourceMovement}))
            return Refresh();
        return Select();
    }
    // The first card, index 0, gives the offset itself; the card at index 2 gives the offset less
    // two pitches.
    scrollContentPositionX = static_cast<float>(rect->SiblingIndex()) * -HINT_SCROLL_PITCH + HINT_SCROLL_OFFSET;
    _tab->ScrollTo(scrollContentPositionX, {this, [this] {
                                                _cost.OfferShortfall(
                                                    homeEditorScreen, rect, infoPopup,
                                                    {this, &HomeEditorAddTabCard::OnTicketButtonSelect});
                                            }});
}

void HomeEditorAddTabCard::OnTicketButtonSelect() {
    Select();
    homeEditorScreen->GetTicketPriceButton()->Hide();
}

// Charges nothing itself, and tests tile and item again because it also runs later, as the ticket
// button's callback.
void HomeEditorAddTabCard::Select() {
    const Ref<HomeGroundTile> tile = homeEditorScreen->SelectedTile();
    if (!tile || !data || HoldsKind(*tile)) return;
    if (InTutorial()) {
        // False means that the tutorial step has dealt with the press, so the item is neither
        // recorded nor saved here.
        if (!SelectInTutorial(*tile)) return;
    } else {
        // The ground is changed before the item is added to it.
        Rebuild();
        AddAndOpenNext(*tile);
    }
    HomeSave& home = *SaveManager::I->Home();
    home.SelectItem(data->Name());
    home.Save(true);
}

void HomeEditorAddTabCard::Rebuild() const {
    HomeEditorScreen& screen = *homeEditorScreen;
    screen.BuildSelectedTile((screen.*Kind().ground)(), false, -1);
}

void HomeEditorAddTabCard::AddAndOpenNext(HomeGroundTile& tile) const {
    Kind().add(tile, data);
    // A build duration of 0 leads straight to the kind's upgrade tab; 1 or more leads to the
    // construction tab.
    homeEditorScreen->OpenTab(data->BuildDuration() < 1 ? Kind().upgradeTab : HomeEditorTabType::UnderConstruction,
                              {.animate = true}, {});
}
