/*
 * Shows a worker's tier and sells the next step of its tool, capacity and range lines. The tab's
 * Setup reads the selected tile, fills the header and refreshes the cards, and each card works out
 * its next step, price and state from that same tile. A press pays the price, then upgrades the
 * tile and runs Setup again, so all cards and the tier bar follow one purchase. A press that
 * cannot buy shows a popup or an offer instead, after the tab has scrolled to the card if the card
 * asks for that. The tile is fetched from the screen each time and not kept, so a change of
 * selection needs a new Setup to show.
 */
#include "home/editor/home_editor_slave_upgrade_tab.h"

#include <algorithm>
#include <cmath>

#include "characters/equipment/tool_data.h"
#include "characters/workers/slave.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "foundation/utilities/math_ext.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_upgrade_card.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/assets/asset_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(HomeEditorSlaveUpgradeTabCard);
REGISTER_COMPONENT(HomeEditorSlaveUpgradeTab, HomeEditorTab);

namespace {

// Seconds of unscaled time.
constexpr float SCROLL_DURATION = 0.16f;
constexpr char PLACE[] = "Home Editor Slave Upgrade";

}  // namespace

// A card

void HomeEditorSlaveUpgradeTabCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("rect", rect);
    fields("infoPopup", infoPopup);
    fields("titleText", titleText);
    fields("button", button);
    fields("backgroundImage", backgroundImage);
    fields("descriptionBackgroundImage", descriptionBackgroundImage);
    fields("descriptionTitleText", descriptionTitleText);
    fields("currentDescriptionTitleText", currentDescriptionTitleText);
    fields("requirementHolder", requirementHolder);
    fields("requirementBackgroundImage", requirementBackgroundImage);
    fields("requirementsTitleText", requirementsTitleText);
    fields("iconImages", iconImages);
    fields("useScrollRectContentMove", useScrollRectContentMove);
    fields("scrollRectContentPositionX", scrollRectContentPositionX);
    fields.Inspect("available", _available);
    fields.Inspect("maxedOut", _maxedOut);
    fields.Inspect("locked", _locked);
    fields.Method("SelectButton", &HomeEditorSlaveUpgradeTabCard::SelectButton);
}

UpgradeCardLook HomeEditorSlaveUpgradeTabCard::Look() {
    return {.maxedText = "Max",
            .lockedText = [](int tier) { return fmt::format("Tier {0}<sprite=\"Lock\" index=0>", tier); }};
}

void HomeEditorSlaveUpgradeTabCard::Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorSlaveUpgradeTab> tab) {
    _screen = screen;
    _tab = tab;
    const char* key = type == SlaveUpgradeType::Tool       ? "tool"
                      : type == SlaveUpgradeType::Capacity ? "storage"
                                                           : "range";
    titleText->SetText(Localize(key));
}

// A hidden card stops listening to its cost. The next Setup of the tab refreshes it.
void HomeEditorSlaveUpgradeTabCard::OnDeactivated() {
    _cost.Unsubscribe(this);
}

int HomeEditorSlaveUpgradeTabCard::CurrentIndex(const HomeGroundTile& tile) const {
    switch (type) {
        case SlaveUpgradeType::Tool: return tile.CurrentSlaveToolUpgrade();
        case SlaveUpgradeType::Capacity: return tile.CurrentSlaveCapacityUpgrade();
        case SlaveUpgradeType::Range: return tile.CurrentSlaveRangeUpgrade();
    }
    // Reached only if type holds a value outside the enum; the line then counts as not upgraded.
    return 0;
}

void HomeEditorSlaveUpgradeTabCard::Refresh() {
    // Dropped before anything else, because Refresh is also handed to the card as a callback:
    // repeated calls do not pile up subscriptions, and a card left without a worker by the return
    // below no longer listens.
    _cost.Unsubscribe(this);
    const Ref<HomeGroundTile> tile = _screen ? _screen->SelectedTile() : nullptr;
    if (!tile || !tile->CurrentSlaveData()) return;
    const HomeSlaveData& data = *tile->CurrentSlaveData();
    const int current = CurrentIndex(*tile);
    // This call also sets _maxedOut, so it has to come before the test below.
    const HomeSlaveUpgrade* next = WriteStepTexts(*tile, data, current);
    if (_maxedOut) {
        _cost.Clear();
    } else {
        // The step counts tiers from one and the tile counts them from zero, hence the minus one
        // in the comparison below. A required tier of 3 is locked at tile tiers 0 and 1 and opens
        // at 2, which the tab's header writes as "Tier 3".
        _requiredTier = next->requiredTier;
        _cost.Set(next->requirements, next->requiredTickets);
    }
    // A step without a price is not sold.
    const UpgradeCardState state = UpgradeCardStateOf(_maxedOut, tile->CurrentSlaveTier() < _requiredTier - 1, _cost);
    _locked = state == UpgradeCardState::Locked;
    _available = _card.Show(Look(), state,
                            UpgradeCardParts::WithHolder(button, requirementsTitleText, requirementHolder, *_screen,
                                                         this, {this, &HomeEditorSlaveUpgradeTabCard::Refresh}),
                            _cost, _requiredTier);
    Paint();
}

/// The line's level now and after the next step, and whether it is at its end; answers the next step.
const HomeSlaveUpgrade* HomeEditorSlaveUpgradeTabCard::WriteStepTexts(const HomeGroundTile& tile,
                                                                      const HomeSlaveData& data, int current) {
    const HomeSlaveUpgrade* next = nullptr;
    const std::string lvl = Localize("lvl");
    const std::string tiles = Localize("tiles");
    switch (type) {
        case SlaveUpgradeType::Tool: {
            const auto step = data.GetToolUpgrade(current + 1);
            next = &step.step;
            _maxedOut = step.maxedOut;
            for (const Ref<Image>& icon : iconImages) icon->SetSprite(data.ToolSprite());
            const auto& now = data.GetToolUpgrade(current).step;
            // Tool levels count from zero and are shown from one, so level 2 reads as 3. A step
            // without a tool reads as 1. At the end of the line the next value is left blank.
            descriptionTitleText->SetText(
                _maxedOut ? "" : fmt::format("{0}{1}", lvl, (step.step.tool ? step.step.tool->level : 0) + 1));
            currentDescriptionTitleText->SetText(fmt::format("{0}{1}", lvl, (now.tool ? now.tool->level : 0) + 1));
            break;
        }
        case SlaveUpgradeType::Capacity: {
            const auto step = data.GetCapacityUpgrade(current + 1);
            next = &step.step;
            _maxedOut = step.maxedOut;
            descriptionTitleText->SetText(_maxedOut ? "" : MathExt::FormatNumber(step.step.capacity, RoundingType::Up));
            currentDescriptionTitleText->SetText(
                MathExt::FormatNumber(data.GetCapacityUpgrade(current).step.capacity, RoundingType::Up));
            break;
        }
        case SlaveUpgradeType::Range: {
            // A worker that already serves every tile it could reach has nothing more to gain.
            bool maxed = false;
            // The index whose range is written as the next value. It falls back to the current one
            // when the worker has no further tile to serve.
            int shown = current + 1;
            // Without a spawned worker or its home the number of tiles is not known, and the
            // upgrade data alone sets the limit.
            if (tile.CurrentSlave() && tile.CurrentSlave()->Home()) {
                const int reachable = static_cast<int>(tile.CurrentSlave()->Home()->SlaveGroundTilesTotal().size());
                // Index 0 already counts as one tile. With 5 tiles in all, index 4 is the last
                // that helps, while index 3 can still be raised.
                if (current >= reachable - 1) {
                    maxed = true;
                    shown = current;
                }
            }
            const auto step = data.GetRangeUpgrade(shown);
            next = &step.step;
            // Either limit ends the line: the tiles around the home or the steps in the data.
            _maxedOut = maxed || step.maxedOut;
            // This tests the data's limit and not _maxedOut. A line stopped by the number of tiles
            // therefore shows its current range in both labels, unless the data has ended as well.
            descriptionTitleText->SetText(step.maxedOut ? "" : fmt::format("{0} {1}", step.step.range, tiles));
            currentDescriptionTitleText->SetText(
                fmt::format("{0} {1}", data.GetRangeUpgrade(current).step.range, tiles));
            break;
        }
    }
    return next;
}

void HomeEditorSlaveUpgradeTabCard::Paint() {
    _screen->PaintCard(_available, {backgroundImage}, {descriptionBackgroundImage, requirementBackgroundImage});
}

void HomeEditorSlaveUpgradeTabCard::SelectButton() {
    const Ref<HomeGroundTile> tile = _screen ? _screen->SelectedTile() : nullptr;
    // A step without a price counts as free and is refused here, so a missing price does not give
    // the upgrade away.
    if (!tile || !tile->SlaveSpawned() || _maxedOut || _cost.Free()) return;
    // The player may have gathered or spent since the card was drawn.
    if (!_locked) _available = _cost.Affordable();
    if (_available) {
        // The scroll is not waited for: payment and upgrade follow in the same call.
        CheckToMoveScrollRectContent({});
        // Payment comes before Select, which does not look at the price. If it fails, the tile
        // stays as it was.
        if (!_cost.Pay(PLACE)) return;
        return Select();
    }
    // The answer to a failed press is built first and run after the scroll, so that a popup or
    // offer placed by the card's rect finds the card where it comes to rest.
    Action<> reaction;
    if (_locked) {
        reaction = Action<>(this, [this] { infoPopup->Show(Localize("unlockTier")); });
    } else {
        reaction = Action<>(this, [this] {
            _cost.OfferShortfall(_screen, rect, infoPopup,
                                 {this, &HomeEditorSlaveUpgradeTabCard::OnTicketButtonSelect});
        });
    }
    CheckToMoveScrollRectContent(reaction);
}

void HomeEditorSlaveUpgradeTabCard::OnTicketButtonSelect() {
    // Select goes first because its Setup refreshes this card: _maxedOut, _locked and _cost then
    // describe the step after the one just bought, and the line below offers that price.
    Select();
    // The next step may be locked: its price is not offered.
    _cost.FollowTicketPrice(_screen, rect, !_maxedOut && !_locked);
}

// The callback runs either way: at the end of the scroll, or at once for a card that does not ask
// for one.
void HomeEditorSlaveUpgradeTabCard::CheckToMoveScrollRectContent(Action<> callback) {
    if (useScrollRectContentMove && _tab) return _tab->MoveScrollContent(scrollRectContentPositionX, callback);
    callback();
}

// Applies the upgrade without checking or taking a price, so a caller must have settled it. The
// tile changes first, then the tab is redrawn, then the level's event is raised, so listeners find
// the tile and the cards up to date.
void HomeEditorSlaveUpgradeTabCard::Select() {
    const Ref<HomeGroundTile> tile = _screen ? _screen->SelectedTile() : nullptr;
    if (!tile || !tile->CurrentSlaveData()) return;
    tile->UpgradeSlave(type);
    if (_tab) _tab->Setup(false);
    const Asset<HomeSlaveData> data = tile->CurrentSlaveData();
    // With no current level the upgrade still stands, but no event is raised.
    if (const Ref<HomeLevel> level = HomeLevel::Current()) {
        switch (type) {
            case SlaveUpgradeType::Tool: level->OnHomeSlaveUpgradeTool.Raise(data); break;
            case SlaveUpgradeType::Capacity: level->OnHomeSlaveUpgradeCapacity.Raise(data); break;
            case SlaveUpgradeType::Range: level->OnHomeSlaveUpgradeRange.Raise(data); break;
        }
    }
}

// The tab

void HomeEditorSlaveUpgradeTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("slaveIcon", slaveIcon);
    fields("slaveTierText", slaveTierText);
    fields("progressBarFillNext", progressBarFillNext);
    fields("progressBarFillCurrent", progressBarFillCurrent);
    fields("scrollRect", scrollRect);
    fields("upgradeCards", upgradeCards);
}

void HomeEditorSlaveUpgradeTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    for (const Ref<HomeEditorSlaveUpgradeTabCard>& card : upgradeCards) card->Initialize(screen, this);
    scrollRect->OnValueChanged().Add(this, &HomeEditorSlaveUpgradeTab::OnScrollRectValueChanged);
}

void HomeEditorSlaveUpgradeTab::OnScrollRectValueChanged(Vector2 value) {
    // The change is measured from the last event, not from the start of a drag, so a slow scroll
    // whose single changes stay under the threshold leaves the ticket price open.
    if (std::abs(_previousScrollRectValueX - value.x) >= HomeEditorScreen::SCROLL_VIEW_VALUE_CHANGED_THRESHOLD &&
        !_moving)
        _homeEditorScreen->GetTicketPriceButton()->Hide();
    // Stored during the cards' own scroll too, so the next scroll by hand is measured from where
    // that one ended.
    _previousScrollRectValueX = value.x;
}

void HomeEditorSlaveUpgradeTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const Ref<HomeGroundTile> tile = _homeEditorScreen->SelectedTile();
    if (!tile || !tile->CurrentSlaveData()) return;
    const HomeSlaveData& data = *tile->CurrentSlaveData();
    _homeEditorScreen->SetTitle("Upgrade " + data.Title());
    slaveIcon->SetSprite(data.GetSprite());
    const int tier = tile->CurrentSlaveTier();
    const int sum = tile->CurrentSlaveUpgrade();
    // At least 1, because ShowTierBar divides by it.
    const int perTier = std::max(1, data.UpgradesPerTier());
    // The end lies past the total, not on it: with a total of 9, a sum of 9 still has a bar and 10
    // does not.
    const bool atEnd = sum > data.UpgradesTotal();
    // The step within the tier is what remains after the full tiers. With 3 upgrades per tier,
    // tier 1 and a sum of 4 give step 1 of 3, so the bar stands at one third and the pulsing part
    // reaches two thirds.
    ShowTierBar(progressBarFillNext, progressBarFillCurrent, _progressBarRoutines,
                atEnd ? std::nullopt : std::optional<TierBarStep>({.step = sum - tier * perTier, .steps = perTier}));
    slaveTierText->SetText(atEnd ? "Max" : fmt::format("Tier {0}", tier + 1));
    for (const Ref<HomeEditorSlaveUpgradeTabCard>& card : upgradeCards) card->Refresh();
}

void HomeEditorSlaveUpgradeTab::MoveScrollContent(float targetX, Action<> callback) {
    // A new move replaces a running one, whose callback is dropped if it has not run yet.
    _scrollRectContentMove.Stop();
    _moving = true;
    _scrollRectContentMove = StartRoutine(MoveSequence(targetX, callback));
}

Routine HomeEditorSlaveUpgradeTab::MoveSequence(float targetX, Action<> callback) {
    const Ref<RectTransform> content = scrollRect ? scrollRect->GetContent() : nullptr;
    // With nothing to scroll the callback still runs, or the press that waits for it would get no
    // answer.
    if (!content) {
        _moving = false;
        callback();
        co_return;
    }
    const Vector2 start = content->AnchoredPosition();
    const Vector2 target{targetX, start.y};
    float time = 0;
    // The last pass overshoots and is clamped to the target. With frames of 0.05 seconds the time
    // runs 0.05, 0.10, 0.15, 0.20, and the fourth pass lands on the target.
    while (time < SCROLL_DURATION) {
        time += Time::UnscaledDelta();
        content->SetAnchoredPosition(start + (target - start) * std::clamp(time / SCROLL_DURATION, 0.0f, 1.0f));
        co_yield Wait::NextFrame();
    }
    // The content has already reached the target, and _moving is still set, so a scroll event
    // raised during the callback does not hide a ticket price that the callback has just shown.
    callback();
    content->SetAnchoredPosition(target);
    _moving = false;
}
