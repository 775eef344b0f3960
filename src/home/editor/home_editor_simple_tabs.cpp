/*
 * Fills in three of the build editor's tabs and the cards of the category choice. The category tab
 * hands the screen to its cards, and a pressed card asks that screen to open the tab of its own
 * category, moving the home tutorial on first where a step waits for that press. Whether the
 * tutorial runs comes from the home save: it hides two buttons of the main tab, and in the
 * category tab it decides whether Setup may enable the cards.
 */
#include "home/editor/home_editor_simple_tabs.h"

#include <cmath>
#include "home/tutorial/home_tutorial_manager.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/ground_tile_data.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/publisher/remotes.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(HomeEditorMainTab, HomeEditorTab);
REGISTER_COMPONENT(HomeEditorDestroyTab, HomeEditorTab);
REGISTER_COMPONENT(HomeEditorCategoryTab, HomeEditorTab);
REGISTER_COMPONENT(HomeEditorCategoryTabCard);

namespace {

/// The unlocalised title of the category choice.
constexpr char CHOOSE_TYPE_TITLE[] = "Choose a Type";

}  // namespace

void HomeEditorMainTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("shopButton", shopButton);
    fields("destroyButton", destroyButton);
}

// The save is read again on each Setup, so both buttons come back at the first Setup after the
// tutorial ends.
void HomeEditorMainTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    const bool shown = !SaveManager::I->Home()->IsTutorial();
    shopButton->SetActive(shown);
    destroyButton->SetActive(shown);
}

void HomeEditorDestroyTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("descriptionLabel", descriptionLabel);
}

// The label is written here and not in Setup, so a multiplier that changes later does not reach
// it. The percentage is cut, not rounded: a multiplier of 0.255 reads as 25.
void HomeEditorDestroyTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    // The share that a removal pays, which a remote value outside 0 to 1 does not set.
    const int percent = static_cast<int>(std::trunc(HomeGroundTile::TileDestroyRefundMultiplier() * 100));
    descriptionLabel->SetText(Localize("homeSellDescr", std::to_string(percent)));
}

void HomeEditorCategoryTabCard::Describe(Fields& fields) {
    fields("data", data);
    fields("rect", rect);
    fields("button", button);
    fields("tileIconImage", tileIconImage);
    fields("titleText", titleText);
    fields.Method("SelectButton", &HomeEditorCategoryTabCard::SelectButton);
}

void HomeEditorCategoryTabCard::Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorCategoryTab> tab) {
    _homeEditorScreen = screen;
    _homeEditorCategoryTab = tab;
    tileIconImage->SetSprite(data->GetSprite());
    titleText->SetText(data->Title());
}

void HomeEditorCategoryTabCard::SelectButton() {
    using Step = HomeTutorialSteps;
    const auto open = [this](HomeEditorTabType tab, bool animate) {
        _homeEditorScreen->OpenTab(tab, {.animate = animate}, {});
    };
    switch (data->Category()) {
        case HomeEditorCategory::Decoration: return open(HomeEditorTabType::DecorationAdd, true);
        case HomeEditorCategory::Resource:
            // The second tree is tried first. If that call answers true, the || skips the other
            // one, so a press takes at most one of the two steps.
            HomeTutorialManager::Advance(Step::SelectSecondTreeCategory, Step::LoadSecondTreeResource) ||
                HomeTutorialManager::Advance(Step::SelectFirstTreeCategory, Step::LoadFirstTreeResource);
            // This tab is asked for without a slide, unlike the other three.
            return open(HomeEditorTabType::ResourceAdd, false);
        case HomeEditorCategory::Slave:
            HomeTutorialManager::Advance(Step::SelectLumberWorkerCategory, Step::LoadLumberWorker);
            return open(HomeEditorTabType::SlaveAdd, true);
        case HomeEditorCategory::Refinery: return open(HomeEditorTabType::RefineryAdd, true);
        case HomeEditorCategory::None: return;
    }
}

void HomeEditorCategoryTab::Describe(Fields& fields) {
    HomeEditorTab::Describe(fields);
    fields("cards", cards);
}

void HomeEditorCategoryTab::Initialize(Ref<HomeEditorScreen> screen) {
    HomeEditorTab::Initialize(screen);
    for (const Ref<HomeEditorCategoryTabCard>& card : cards) card->Initialize(screen, this);
}

// The flag must be set before the base Open, which calls Setup, where it is tested. A Toggle on a
// tab that is already open runs Setup alone and keeps the flag of the last opening.
void HomeEditorCategoryTab::Open(TabOpening how, Action<> callback) {
    _tutorial = SaveManager::I->Home()->IsTutorial();
    HomeEditorTab::Open(how, std::move(callback));
}

void HomeEditorCategoryTab::Setup(bool fromShop) {
    HomeEditorTab::Setup(fromShop);
    _homeEditorScreen->SetTitle(CHOOSE_TYPE_TITLE);
    // During the tutorial the buttons stay as EnableOnly left them. Otherwise all are enabled
    // here, which also undoes an earlier EnableOnly.
    if (_tutorial) return;
    for (const Ref<HomeEditorCategoryTabCard>& card : cards) card->Button()->Enable(true, false);
}

// An index outside the list would disable every card.
void HomeEditorCategoryTab::EnableOnly(int chosen) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (i == chosen) {
            cards[i]->Button()->Enable(true, false);
        } else {
            cards[i]->Button()->Disable(true, false);
        }
    }
    // An animated Open turns input on when its slide ends, so a canvas group on this object is
    // opened to input here without that wait.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void HomeEditorCategoryTab::SetResourceTutorial() {
    // The index relies on the order of the cards list, where resource comes second. Reordering the
    // cards means changing this number and the one in SetSlaveTutorial.
    EnableOnly(1);
}

void HomeEditorCategoryTab::SetSlaveTutorial() {
    EnableOnly(2);
}
