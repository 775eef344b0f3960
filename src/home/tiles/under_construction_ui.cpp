/*
 * Drives a pooled label that shows how long a tile's construction still takes and lets the player
 * shorten it. Initialize binds the tile, Setup attaches the label and resets its looks,
 * UpdateProgress and UpdateSkip refresh it, and Remove lets go of the tile before the object
 * returns to its pool. The time left is measured against the server's clock. A press on the skip
 * reaches Skip either at once or later, from the advertisement's callback, so Skip checks the tile
 * afresh.
 */
#include "home/tiles/under_construction_ui.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_editor_under_construction_tab.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

REGISTER_COMPONENT(UnderConstructionUI, WorldUI);

namespace {

constexpr char SKIP_PLACEMENT[] = "ad_rewarded_under_construction_skip";
// Fixed text that does not follow HomeGroundTile::SKIP_UNDER_CONSTRUCTION_DURATION, so the two
// have to be changed together.
constexpr char SKIP_TITLE[] = "-30 mins";
// Seconds for one fill, however far the bar has to move.
constexpr float FILL_DURATION = 0.1f;

// Seconds until the construction ends, narrowed to int. An end of 1000 at server time 940 gives
// 60, which still counts as a free skip.
int TimeLeft(const HomeGroundTile& tile) {
    return Saturate(tile.UnderConstructionEndTime() - GameManager::I->ServerEpochTime());
}

}  // namespace

void UnderConstructionUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("progressBarButton", progressBarButton);
    fields("progressBarFillImage", progressBarFillImage);
    fields("progressBarTitleText", progressBarTitleText);
    fields("skipButton", skipButton);
    fields("skipButtonInfoPopup", skipButtonInfoPopup);
    fields("skipBackgroundImage", skipBackgroundImage);
    fields("skipButtonPriceText", skipButtonPriceText);
    fields("skipTitleText", skipTitleText);
    fields("ticketsBackgroundSprite", ticketsBackgroundSprite);
    fields("watchAdBackgroundSprite", watchAdBackgroundSprite);
    fields.Method("ProgressBarButton", &UnderConstructionUI::ProgressBarButton);
    fields.Method("SkipButton", &UnderConstructionUI::SkipButton);
}

std::string UnderConstructionUI::FormatTimeLeft(int seconds) {
    return TimeParser::UnitsText(seconds, {.padAll = true, .separator = ":"});
}

// The template is kept because Remove needs it to hand the object back to its pool. The tile must
// not be null, since its level is read at once.
void UnderConstructionUI::Initialize(Template<UnderConstructionUI> original, Ref<HomeGroundTile> tile) {
    _template = original;
    _homeGroundTile = tile;
    WorldUI::Initialize(tile->GetLevel());
}

// A null parent leaves the label where it is. The rest is reset either way, because a reused
// object still carries what Remove left on it: a full bar, the text "DONE" and a disabled bar
// button.
void UnderConstructionUI::Setup(Ref<Transform> parent) {
    if (parent) {
        GetTransform()->SetParent(parent, false);
        GetTransform()->SetLocalPosition(Vec3::ZERO);
        GetTransform()->SetLocalRotation(Quat::IDENTITY);
    }
    progressBarFillImage->SetFillAmount(0);
    progressBarTitleText->SetText("");
    progressBarButton->Enable(true, true);
    // Relies on the tile from Initialize; without one the skip is simply disabled.
    UpdateSkip(false);
}

void UnderConstructionUI::Show() {
    GetObject()->SetActive(true);
}

void UnderConstructionUI::Hide() {
    GetObject()->SetActive(false);
}

// Refreshes the time, the skip's title and the bar, but not the price text or the button's
// background, which belong to UpdateSkip. The limit is inclusive: 61 seconds still shows the half
// hour title, 60 shows "finish".
void UnderConstructionUI::UpdateProgress(int timeLeft, float progress) {
    progressBarTitleText->SetText(FormatTimeLeft(timeLeft));
    const bool free = timeLeft <= FREE_SKIP_SECONDS;
    skipTitleText->SetText(free ? Localize("finish") : SKIP_TITLE);
    skipButtonPriceText->GetObject()->SetActive(!free);
    // An earlier fill must end first, or two routines would write the bar in the same frames. The
    // new one starts from wherever the bar stands, so it does not jump.
    _updateProgressRoutine.Stop();
    // While the label is inactive only the texts change; the bar catches up on the first update
    // after it shows again.
    if (GetObject()->ActiveInHierarchy()) _updateProgressRoutine = StartRoutine(FillTo(progress));
}

Routine UnderConstructionUI::FillTo(float progress) {
    const float start = progressBarFillImage->FillAmount();
    // The value is written before the end test and t is clamped, so the last write uses exactly 1
    // even after a long frame. With frames of 0.04 seconds t runs 0, 0.4, 0.8, 1.2, which makes
    // four writes.
    for (float t = 0;; t += Time::Delta() / FILL_DURATION) {
        progressBarFillImage->SetFillAmount(start +
                                            (progress - start) * Curves::smooth.Evaluate(std::clamp(t, 0.0f, 1.0f)));
        if (t >= 1) co_return;
        co_yield Wait::NextFrame();
    }
}

void UnderConstructionUI::ShowNoConnection() {
    progressBarTitleText->SetText("No Connection");
    // Offline there is no server time to take the half hour from, so the skip goes until the connection is back.
    skipButton->Disable(true, true);
}

void UnderConstructionUI::UpdateSkip(bool animate) {
    // The null test has to come first, because Remove clears the tile.
    if (!_homeGroundTile || !_homeGroundTile->UnderConstruction() || !GameManager::I->InternetIsOn()) {
        skipButton->Disable(animate, true);
        return;
    }
    if (TimeLeft(*_homeGroundTile) <= FREE_SKIP_SECONDS) {
        skipTitleText->SetText(Localize("finish"));
        skipButtonPriceText->GetObject()->SetActive(false);
        return;
    }
    skipTitleText->SetText(SKIP_TITLE);
    skipButtonPriceText->GetObject()->SetActive(true);
    // SkipButton makes the same comparison when pressed. Keep the two alike, or the button would
    // offer one way of paying and use the other.
    if (SaveManager::I->Game()->RewardTickets() < HomeGroundTile::SKIP_UNDER_CONSTRUCTION_PRICE) {
        skipBackgroundImage->SetSprite(watchAdBackgroundSprite);
        skipButtonPriceText->SetText(Localize("watchAd"));
        skipButton->Enable(animate, true);
        return;
    }
    skipBackgroundImage->SetSprite(ticketsBackgroundSprite);
    const std::string price = MathExt::FormatNumber(HomeGroundTile::SKIP_UNDER_CONSTRUCTION_PRICE, RoundingType::Down);
    // The plain number stands until the ticket icon's asset has loaded; the callback then writes
    // the same price with the icon behind it.
    skipButtonPriceText->SetText(price);
    skipButton->Enable(animate, true);
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/TicketOverlay.asset",
        {this, [this, price](auto) { skipButtonPriceText->SetText(price + "<sprite=\"TicketOverlay\" index=0>"); }});
}

void UnderConstructionUI::Remove() {
    progressBarFillImage->SetFillAmount(1);
    progressBarTitleText->SetText("DONE");
    // With the tile cleared, both button handlers return at once, so presses during the closing
    // animation do nothing.
    _homeGroundTile = nullptr;
    const Template<UnderConstructionUI> original = _template;
    // An inactive label has no animation to wait for, so it goes back to the pool immediately.
    if (!GetObject()->ActiveInHierarchy()) return PoolManager::Return(original, this);
    progressBarButton->Disable(true, true, {this, [this, original] { PoolManager::Return(original, this); }});
}

// Leads to the tile being selected in build mode, whatever mode the planet was in. Destroy mode is
// left first, so the press selects the tile and does not destroy it.
void UnderConstructionUI::ProgressBarButton() {
    if (!_homeGroundTile) return;
    const Ref<HomePlanet> planet = _homeGroundTile->GetLevel()->GetHomePlanet();
    if (!planet) return;
    switch (planet->EditMode()) {
        case HomePlanet::EditModeType::Destroy:
            planet->SetEditMode(HomePlanet::EditModeType::Build);
            planet->SelectGroundTile(_homeGroundTile);
            return;
        case HomePlanet::EditModeType::Build:
            // The tile is already selected, so the press only draws the eye to the skip button.
            if (planet->SelectedGroundTile() == _homeGroundTile) return skipButton->Pop();
            planet->SelectGroundTile(_homeGroundTile);
            return;
        case HomePlanet::EditModeType::None:
            // Outside edit mode the label reacts only on the gameplay screen, so a press cannot
            // open the editor from another one.
            if (!GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) return;
            planet->SetEditMode(HomePlanet::EditModeType::Build);
            planet->SelectGroundTile(_homeGroundTile);
            return;
    }
}

void UnderConstructionUI::SkipButton() {
    if (!_homeGroundTile || !_homeGroundTile->UnderConstruction()) return;
    // The callback below keeps this copy, so the reward goes to the tile that was pressed even if
    // the label's own member has changed by then.
    const Ref<HomeGroundTile> tile = _homeGroundTile;
    if (TimeLeft(*tile) > FREE_SKIP_SECONDS) {
        if (SaveManager::I->Game()->RewardTickets() < HomeGroundTile::SKIP_UNDER_CONSTRUCTION_PRICE) {
            Remotes::ShowRewarded(SKIP_PLACEMENT, {tile, [this, tile] { Skip(tile); }},
                                  {this, [this] { skipButtonInfoPopup->Show(Localize("loading")); }});
            return;
        }
        // Tickets go only after the test above found the tile still under construction, the same
        // condition that Skip begins with, so they are not spent on nothing.
        SaveManager::I->Game()->RemoveTickets(HomeGroundTile::SKIP_UNDER_CONSTRUCTION_PRICE);
    }
    Skip(tile);
}

void UnderConstructionUI::Skip(Ref<HomeGroundTile> tile) {
    // The advertisement may end after the construction did, or after this label went to serve another tile.
    if (!tile || !tile->UnderConstruction()) return;
    // The end moves and the full duration stays. With a skip of 1800 seconds, an end at 10000
    // becomes 8200: at 7000 the tile still has 1200 seconds to go, while at 8200 or later it
    // completes. A free skip, with at most 60 seconds left, therefore completes.
    const std::int64_t end = tile->UnderConstructionEndTime() - HomeGroundTile::SKIP_UNDER_CONSTRUCTION_DURATION;
    if (GameManager::I->ServerEpochTime() < end) {
        tile->SetUnderConstructionValues(tile->UnderConstructionDuration(), end);
        tile->UnderConstructionSkip();
    } else {
        tile->UnderConstructionComplete();
    }
    // If the editor has its construction tab open, the tab is set up again to follow the tile's
    // new state.
    if (const Ref<HomeEditorScreen> editor = GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor)) {
        if (editor->CurrentTabType() == HomeEditorTabType::UnderConstruction && editor->CurrentTab())
            editor->CurrentTab()->Setup(false);
    }
    // The label may have been removed or given to another tile by now, and then its skip is not
    // this tile's to refresh.
    if (_homeGroundTile == tile) UpdateSkip(true);
}
