/*
 * Fills a row of cards through two routines that share one set of slots: the first requests the
 * items, which may arrive in any order, and the second waits slot by slot and sets up the matching
 * cards. Setup settles the card count and the row's layout before it restarts both, since they
 * work from that count. What differs between kinds of content comes from Kind() and a few virtual
 * questions. A listener on the row hides the floating ticket price on a scroll, and ScrollTo
 * suspends it for its own movement. The last part shows the decoration of the selected tile.
 */
#include "home/editor/home_editor_add_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_decoration_data.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(HomeEditorDecorationUpgradeTab, HomeEditorTab);

void HomeEditorAddTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("scrollRect", scrollRect);
    fields("shopCardRect", shopCardRect);
    fields("cards", cards);
    fields("tabSpacing", tabSpacing);
    fields("cardSpacing", cardSpacing);
    fields.Inspect("tutorial", tutorial);
    fields.Inspect("cardCount", cardCount);
    fields.Inspect("itemCount", itemCount);
    fields.Inspect("scrollPreviousChangeX", scrollPreviousChangeX);
}

void HomeEditorAddTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    // The first card's width stands for all of them in the layout, so the cards need to be equally
    // wide. Without cards it is 0.
    cardSize = cards.empty() ? 0 : cards.front()->Rect()->SizeDelta().x;
    cardSizeHalf = cardSize * 0.5f;
    scrollRectContent = scrollRect->GetContent();
    shopCardRect->SetAnchoredPosition({tabSpacing + cardSizeHalf, shopCardRect->AnchoredPosition().y});
    for (const Ref<HomeEditorAddTabCard>& card : cards) card->Initialize(screen, this);
}

void HomeEditorAddTab::Open(TabOpening how, Action<> callback) {
    HomeEditorTab::Open(how, std::move(callback));
    ListenToScroll(true);
}

// A scripted scroll left running would put the scroll listener back at its end, on a tab that has
// closed.
void HomeEditorAddTab::Close(bool animate, bool nextTab, Action<> callback) {
    ListenToScroll(false);
    // A scripted scroll that the closing cuts short shows no hint over another tab.
    CustomAnimator::Stop(_scroll);
    HomeEditorTab::Close(animate, nextTab, std::move(callback));
    StopRoutines();
}

const std::vector<std::string>& HomeEditorAddTab::SavedList() const {
    const HomeSave& home = *SaveManager::I->Home();
    // Calls the HomeSave getter that the kind's table points to. The entry is null by default and
    // is not checked here, so each table has to set it.
    return (home.*Kind().savedList)();
}

void HomeEditorAddTab::ListenToScroll(bool listen) {
    // Removing first keeps repeated calls with true from registering the listener twice.
    scrollRect->OnValueChanged().Remove(this, &HomeEditorAddTab::CheckScrollChange);
    if (listen) scrollRect->OnValueChanged().Add(this, &HomeEditorAddTab::CheckScrollChange);
}

void HomeEditorAddTab::StopRoutines() {
    cardLoadRoutine.Stop();
    cardSetupRoutine.Stop();
}

void HomeEditorAddTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    if (Listing()) {
        _homeEditorScreen->SetTitle(Localize(Kind().titleKey));
        if (PlacesShopCard()) {
            ShowShopCard(true);
            if (!cards.empty()) {
                // TutorialSetup moves this card's anchors to the middle. LayOutRow counts x from
                // the row's left edge, so they go back to 0.
                const Ref<RectTransform> first = cards.front()->Rect();
                first->SetAnchorMin({0, first->AnchorMin().y});
                first->SetAnchorMax({0, first->AnchorMax().y});
            }
        }
        itemCount = static_cast<int>(SavedList().size());
        // With 8 cards and 12 saved keys, 8 cards are used and the 4 oldest keys are not shown.
        // When neither branch runs, both counts and the row stay as they were, so a layout that
        // TutorialSetup made beforehand survives.
        cardCount = std::min(static_cast<int>(cards.size()), itemCount);
        LayOutRow();
    } else if (EmptiesRowWhenNotListing()) {
        ShowShopCard(false);
        itemCount = 0;
        cardCount = 0;
        LayOutRow();
    }
    FitScrollView();
    StopRoutines();
    // Read before the editor notes this opening.
    const bool cached = _homeEditorScreen->CachedTabs().contains(TabType());
    // Loading starts first because it renews the slots that the setup run reads.
    cardLoadRoutine = StartRoutine(CardLoadSequence());
    cardSetupRoutine = StartRoutine(CardSetupSequence(cached));
}

// The shop card stands first; the gap after it is twice that between two cards.
void HomeEditorAddTab::LayOutRow() {
    // x runs along the right edge of what is placed so far. With cards and shop card 200 wide and
    // both spacings 50, it starts at 300, the first card's centre lands at 450 and the second's at
    // 700, and two cards make the content 850 wide. The shop card's room is counted even while it
    // is hidden.
    float x = cardSpacing + (cardSizeHalf + tabSpacing + shopCardRect->SizeDelta().x * 0.5f);
    for (int i = 0; i < std::ssize(cards); ++i) {
        const Ref<HomeEditorAddTabCard>& card = cards[i];
        if (i >= cardCount) {
            card->GetObject()->SetActive(false);
            continue;
        }
        x += cardSpacing + cardSizeHalf;
        const Ref<RectTransform> rect = card->Rect();
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        card->GetObject()->SetActive(true);
        card->Clear();
        x += cardSizeHalf;
    }
    scrollRectContent->SetSizeDelta({x + tabSpacing, scrollRectContent->SizeDelta().y});
}

// A row that fits is centred and stands still.
void HomeEditorAddTab::FitScrollView() {
    // The sizes compared next have to include the layout changes just made.
    Layout::Flush();
    const bool scrollable = scrollRectContent->SizeDelta().x > scrollRect->ViewRect()->Size().x;
    scrollRect->StopMovement();
    scrollRect->SetEnabled(scrollable);
    // Anchors and pivot move together: 0 pins the content to the left edge for scrolling, 0.5
    // centres it. A row exactly as wide as the view counts as fitting.
    const float side = scrollable ? 0 : 0.5f;
    scrollRectContent->SetAnchorMin({side, scrollRectContent->AnchorMin().y});
    scrollRectContent->SetAnchorMax({side, scrollRectContent->AnchorMax().y});
    scrollRectContent->SetPivot({side, scrollRectContent->Pivot().y});
    scrollRectContent->SetAnchoredPosition({0, 0});
}

void HomeEditorAddTab::ShowShopCard(bool shown) {
    shopCardRect->GetObject()->SetActive(shown);
}

void HomeEditorAddTab::TutorialSetup(const char* titleKey) {
    _homeEditorScreen->SetTitle(Localize(titleKey));
    // These counts replace the saved list's, so the setup run handles one card only.
    cardCount = 1;
    itemCount = 1;
    ShowShopCard(false);
    for (int i = 0; i < std::ssize(cards); ++i) {
        const Ref<HomeEditorAddTabCard>& card = cards[i];
        if (i > 0) {
            card->GetObject()->SetActive(false);
            continue;
        }
        const Ref<RectTransform> rect = card->Rect();
        rect->SetAnchorMin({0.5f, rect->AnchorMin().y});
        rect->SetAnchorMax({0.5f, rect->AnchorMax().y});
        rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
        card->GetObject()->SetActive(true);
        card->Clear();
    }
    // Uses the width measured in Initialize, which has to run first. A card of 200 with a spacing
    // of 50 gives 250.
    scrollRectContent->SetSizeDelta({tabSpacing + cardSize, scrollRectContent->SizeDelta().y});
}

Routine HomeEditorAddTab::CardLoadSequence() {
    // Each run fills its own slots: an item of a stopped run reaches no card of this one.
    const auto request = [this](const std::string& address, int slot) {
        _homeEditorScreen->LogAssetLoad(address);
        auto fill = loadedItems.Filler(slot);
        AssetManager::LoadAsset<HomeItemData>(address,
                                              {this,
                                               [this, fill, address](Asset<HomeItemData> item) {
                                                   // A key that names nothing of the kind leaves its card empty and
                                                   // lets the cards after it be set up. The asset manager reports
                                                   // what it could not load.
                                                   if (item && !Kind().accepts(item)) {
                                                       Log::Warning("The add tab's {} is no item of its kind", address);
                                                       item = nullptr;
                                                   }
                                                   // A null item is delivered as well, because
                                                   // CardSetupSequence waits on this slot and would
                                                   // otherwise stay there.
                                                   fill(item);
                                               }},
                                              true);
    };
    if (TutorialLoad()) {
        // The tutorial needs a single slot, whatever the saved list holds.
        loadedItems.Renew(1);
        request(Kind().tutorialAddress, 0);
        co_yield AdvanceTutorial();
        co_return;
    }
    loadedItems.Renew(cardCount);
    // A copy, because the loop can pause between frames and a list that changes meanwhile must not
    // shift the indexes of this run.
    const std::vector<std::string> keys = SavedList();
    for (int i = 0; i < cardCount && i < itemCount && i < std::ssize(keys); ++i) {
        // Requests go out in groups of LOADS_PER_FRAME: slots 0 to 2 at once, 3 to 5 a frame
        // later, and so on.
        if (i > 0 && i % LOADS_PER_FRAME == 0) co_yield Wait::NextFrame();
        // The newest key is last in the list, so slots count from its end: of 12 keys, slot 0
        // takes index 11 and slot 7 takes index 4.
        request(std::string(Kind().folder) + keys[keys.size() - 1 - i] + ".asset", i);
    }
}

Routine HomeEditorAddTab::AdvanceTutorial() {
    // Ends at once, so a kind that does not override this leaves the tutorial where it is.
    co_return;
}

Routine HomeEditorAddTab::CardSetupSequence(bool cached) {
    // An item that arrives early waits until the slots before it are delivered, which keeps the
    // cards appearing from left to right.
    for (int k = 0; k < std::min(cardCount, loadedItems.Count()) && k < std::ssize(cards); ++k) {
        while (!loadedItems.Delivered(k)) co_yield Wait::NextFrame();
        const Asset<HomeItemData> item = loadedItems.At(k);
        if (!item) continue;
        // The second argument asks for the growing animation, the third for the effects of a newly
        // chosen item. Only the first card can get those, as it holds the newest key.
        cards[k]->Setup(item, !cached, k == 0 && _fromShop);
        co_yield Wait::UnscaledSeconds(CARD_SETUP_INTERVAL);
    }
}

void HomeEditorAddTab::CheckScrollChange(Vector2 position) {
    // The comparison is with the last position that passed, not with the last one reported, so
    // slow scrolling adds up. Steps of 0.4 of the threshold pass on the third.
    if (std::abs(scrollPreviousChangeX - position.x) < HomeEditorScreen::SCROLL_VIEW_VALUE_CHANGED_THRESHOLD) return;
    _homeEditorScreen->GetTicketPriceButton()->Hide();
    scrollPreviousChangeX = position.x;
}

void HomeEditorAddTab::ScrollTo(float xPosition, Action<> callback) {
    // The scripted scroll hides no hint: the card is about to show one.
    ListenToScroll(false);
    // Upright the row spans the canvas; sideways the tabs keep to one side, and the row's own width is what shows.
    const float width = UI::OrientationSwitch::ScreenExtension::IsPortrait() && GameUI::I && GameUI::I->canvasRect
                            ? GameUI::I->canvasRect->Size().x
                            : scrollRect->GetRectTransform()->Size().x;
    // A row that fits stands centred and still.
    const float minX = std::min(0.0f, width - scrollRectContent->SizeDelta().x);
    // The content's x runs from minX, where its right end meets the view's, to 0. With a width of
    // 1000 and content of 1600, a request for -750 becomes -600 and one for 40 becomes 0. Content
    // of 800 gives a minX of 0, so the target is 0 for any request.
    const float target = std::clamp(xPosition, minX, 0.0f);
    const float start = scrollRectContent->AnchoredPosition().x;
    scrollRect->StopMovement();
    const Action<> done(this, [this, callback] {
        // Noted before listening resumes, so that the scripted distance does not count as a scroll
        // by hand at the next change.
        scrollPreviousChangeX = scrollRect->NormalizedPosition().x;
        ListenToScroll(true);
        // Runs last, so the listener is back and whatever the callback shows is hidden by the next
        // real scroll.
        callback();
    });
    const Ref<Component> host = GameUI::I ? Ref<Component>(GameUI::I) : Ref<Component>(this);
    CustomAnimator::Play(host,
                         TransitionAnchoredPosition(scrollRectContent, CustomTransition::Axis::X,
                                                    Curve::Linear(0, start, SCROLL_DURATION, target), done),
                         _scroll, true);
}

// The decoration tab of a decorated tile

void HomeEditorDecorationUpgradeTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("iconImage", iconImage);
    fields("iconRect", iconRect);
    fields("descriptionText", descriptionText);
}

void HomeEditorDecorationUpgradeTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    // Without a tile or a decoration the title, icon and text keep what they showed before.
    if (!tile || tile->CurrentDecorations().empty()) return;
    // Only the first entry is shown, even if the tile holds several decorations.
    const Asset<HomeDecorationData> data = tile->CurrentDecorations().begin()->first;
    _homeEditorScreen->SetTitle(data->Title());
    iconImage->SetSprite(data->GetSprite());
    const Vector3 offset = data->IconOrientation().Offset();
    iconRect->SetAnchoredPosition({offset.x, offset.y});
    // The text contains a Prestige sprite tag, so it is written once that sprite asset has been
    // requested and the callback runs. The built count is read at that moment too.
    AssetManager::LoadSpriteAsset("SpriteAssets/UI/Prestige.asset",
                                  {this, [this, data](auto) {
                                       std::string text = fmt::format(
                                           "{0}<sprite=\"Prestige\" index=\"0\"><br>{3} <color={1}>{2}",
                                           data->PrestigeAmount(), HomeEditorScreen::ACCENT_COLOR,
                                           SaveManager::I->Home()->GetBuiltItem(data->Name()), Localize("homeBuilt"));
                                       // Without a shop supply only the built count is shown. With
                                       // 2 built and a total of 10 it reads 2/10, and the total
                                       // shares the accent colour because the colour tag is still
                                       // open.
                                       if (data->ShopSupply() > 0)
                                           text += fmt::format("/{0}", HomeEditorAddTabCard::TotalSupply(*data));
                                       descriptionText->SetText(text);
                                   }});
}
