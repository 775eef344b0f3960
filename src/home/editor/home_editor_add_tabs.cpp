/*
 * Gives the four kinds of add tab and card their facts and their part in the home tutorial.
 * Constant tables hold texts, addresses and pointers to members, and the shared base classes reach
 * them through Kind(). The tabs decide between the full list and the tutorial's single item, and
 * AdvanceTutorial moves the tutorial from a load step to a build step. The cards answer a press
 * during the tutorial in SelectInTutorial, whose result decides whether the base card goes on to
 * save the choice.
 */
#include "home/editor/home_editor_add_tabs.h"

#include "engine/data/fields.h"
#include "home/editor/home_editor_screen.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "ui/widgets/info_popup.h"

REGISTER_COMPONENT(HomeEditorDecorationAddTab, HomeEditorAddTab);
REGISTER_COMPONENT(HomeEditorResourceAddTab, HomeEditorAddTab);
REGISTER_COMPONENT(HomeEditorSlaveAddTab, HomeEditorAddTab);
REGISTER_COMPONENT(HomeEditorRefineryAddTab, HomeEditorAddTab);
REGISTER_COMPONENT(HomeEditorDecorationAddTabCard, HomeEditorAddTabCard);
REGISTER_COMPONENT(HomeEditorResourceAddTabCard, HomeEditorAddTabCard);
REGISTER_COMPONENT(HomeEditorSlaveAddTabCard, HomeEditorAddTabCard);
REGISTER_COMPONENT(HomeEditorRefineryAddTabCard, HomeEditorAddTabCard);

namespace {

using Step = HomeTutorialSteps;

// Read-only access to the save. It needs an existing SaveManager, as the pointer is not tested.
const HomeSave& Home() {
    return *SaveManager::I->Home();
}

// Tests an item by casting it: the result is true when the cast yields an asset. The tab tables
// use it as their filter.
template <class T>
bool IsA(const Asset<HomeItemData>& item) {
    return static_cast<bool>(item.As<T>());
}

// Turns a member function that takes one concrete data type into a plain function over the common
// item type, so that all four fit the same table entry. The member is a template argument, which
// leaves nothing to store beside the pointer. The item has to be of type T.
template <class T, void (HomeGroundTile::*ADD)(Asset<T>, bool, bool)>
void Add(HomeGroundTile& tile, const Asset<HomeItemData>& item) {
    (tile.*ADD)(item.As<T>(), false, true);
}

// The decoration's and the resource's badge name the sprite's index in quotes; the refinery's has no plus.
const HomeAddCardKind DECORATION_CARD{.tutorialPrestige = HomeSave::TUTORIAL_PRESTIGE_AMOUNT_FLAG,
                                      .prestigeFormat = "+{0}<sprite=\"Prestige\" index=\"0\">",
                                      .place = "Home Editor Decoration Add",
                                      .upgradeTab = HomeEditorTabType::DecorationUpgrade,
                                      .holds = &HomeGroundTile::DecorationAdded,
                                      .ground = &HomeEditorScreen::DecorationTileData,
                                      .add = Add<HomeDecorationData, &HomeGroundTile::AddDecoration>};
// The card fills {0} with the prestige amount when it is set up: an amount of 5 reads "+5"
// followed by the sprite.
const HomeAddCardKind RESOURCE_CARD{.tutorialPrestige = HomeSave::TUTORIAL_PRESTIGE_AMOUNT_RESOURCE,
                                    .prestigeFormat = "+{0}<sprite=\"Prestige\" index=\"0\">",
                                    .place = "Home Editor Resource Add",
                                    .upgradeTab = HomeEditorTabType::ResourceUpgrade,
                                    .holds = &HomeGroundTile::ResourceAdded,
                                    .ground = &HomeEditorScreen::ResourceTileData,
                                    .add = Add<HomeResourceData, &HomeGroundTile::AddResource>};
const HomeAddCardKind SLAVE_CARD{.tutorialPrestige = HomeSave::TUTORIAL_PRESTIGE_AMOUNT_SLAVE,
                                 .prestigeFormat = "+{0}<sprite=\"Prestige\" index=0>",
                                 .place = "Home Editor Slave",
                                 .upgradeTab = HomeEditorTabType::SlaveUpgrade,
                                 .holds = &HomeGroundTile::SlaveAdded,
                                 .ground = &HomeEditorScreen::SlaveTileData,
                                 .add = Add<HomeSlaveData, &HomeGroundTile::AddSlave>};
// No tutorial prestige is given, because with tutorialBranch false the card never takes the path
// that reads it. Entries must keep the order in which the struct declares them, as designated
// initializers require.
const HomeAddCardKind REFINERY_CARD{.prestigeFormat = "{0}<sprite=\"Prestige\" index=0>",
                                    .place = "Home Editor Refinery",
                                    .upgradeTab = HomeEditorTabType::RefineryUpgrade,
                                    .holds = &HomeGroundTile::RefineryAdded,
                                    .ground = &HomeEditorScreen::RefineryTileData,
                                    .add = Add<HomeRefineryData, &HomeGroundTile::AddRefinery>,
                                    .tutorialBranch = false,
                                    .reportsResourceMovement = false};

const HomeAddTabKind DECORATION_TAB{.folder = "Decorations/",
                                    .titleKey = "homeChooseDecoration",
                                    .savedList = &HomeSave::SelectedDecorations,
                                    .accepts = IsA<HomeDecorationData>,
                                    .tutorialAddress = "Decorations/HomeDecorationDataBaseFlag.asset"};
const HomeAddTabKind RESOURCE_TAB{.folder = "LevelResources/",
                                  .titleKey = "homeChooseResource",
                                  .savedList = &HomeSave::SelectedResources,
                                  .accepts = IsA<HomeResourceData>,
                                  .tutorialAddress = "LevelResources/HomeResourceDataWoodOakTree.asset"};
const HomeAddTabKind SLAVE_TAB{.folder = "Slaves/",
                               .titleKey = "homeChooseSlave",
                               .savedList = &HomeSave::SelectedSlaves,
                               .accepts = IsA<HomeSlaveData>,
                               .tutorialAddress = "Slaves/HomeSlaveDataLumberjack.asset"};
// Has no tutorial address, since its tab lists its items at every stage.
const HomeAddTabKind REFINERY_TAB{.folder = "Refineries/",
                                  .titleKey = "homeChooseRefinery",
                                  .savedList = &HomeSave::SelectedRefineries,
                                  .accepts = IsA<HomeRefineryData>};

}  // namespace

// Decorations

const HomeAddTabKind& HomeEditorDecorationAddTab::Kind() const {
    return DECORATION_TAB;
}

// Together with TutorialLoad this gives three cases. Once the tutorial is completed the tab lists;
// while it runs at the flag's load step the tab shows the flag; while it runs at another step
// neither holds and the row is emptied.
bool HomeEditorDecorationAddTab::Listing() const {
    return Home().TutorialStage() == HomeSave::TUTORIAL_STAGE_COMPLETED;
}

// Opened during the tutorial for anything but its flag, the tab shows nothing rather than a row left by an earlier
// layout.
bool HomeEditorDecorationAddTab::EmptiesRowWhenNotListing() const {
    return !TutorialLoad();
}

// Both the save and the current step are asked, so a running tutorial alone does not bring up the
// flag.
bool HomeEditorDecorationAddTab::TutorialLoad() const {
    return Home().IsTutorial() && HomeTutorialManager::CurrentStep == Step::LoadFlagDecoration;
}

void HomeEditorDecorationAddTab::TutorialFlagSetup() {
    TutorialSetup("homeBuildYourFlag");
}

Routine HomeEditorDecorationAddTab::AdvanceTutorial() {
    HomeTutorialManager::Advance(Step::LoadFlagDecoration, Step::BuildFlagDecoration);
    // Makes the function a coroutine, which it would not be without a co_ statement; there is
    // nothing to wait for.
    co_return;
}

const HomeAddCardKind& HomeEditorDecorationAddTabCard::Kind() const {
    return DECORATION_CARD;
}

// Neither changes the ground nor adds the item here, but hands the decoration to the step change.
// It returns true whether or not the step advanced, so the base card records the choice and saves.
bool HomeEditorDecorationAddTabCard::SelectInTutorial(HomeGroundTile&) {
    HomeTutorialManager::Advance(Step::BuildFlagDecoration, Step::NamePlanet, data.As<HomeDecorationData>());
    return true;
}

// The tabs that fix the tutorial at opening

void HomeEditorTutorialAddTab::Open(TabOpening how, Action<> callback) {
    // Set before the base opens the tab, because Listing and TutorialLoad answer from it. It then
    // holds until the next opening, even if the tutorial ends while the tab is open.
    tutorial = Home().IsTutorial();
    HomeEditorAddTab::Open(how, std::move(callback));
}

// Asks the current step and not the stored flag, so unlike Listing the answer can change between
// two openings.
bool HomeEditorTutorialAddTab::PlacesShopCard() const {
    return HomeTutorialManager::CurrentStep == Step::Completed;
}

// Resource nodes

const HomeAddTabKind& HomeEditorResourceAddTab::Kind() const {
    return RESOURCE_TAB;
}

void HomeEditorResourceAddTab::TutorialTreeSetup() {
    TutorialSetup("homeBuildYourResource");
}

// The first tree's card is pointed at at once; the second tree's waits a moment of play.
Routine HomeEditorResourceAddTab::AdvanceTutorial() {
    // One routine serves both trees. If the first tree's step advances, the routine ends here;
    // otherwise it goes on only at the second tree's load step, so other steps cost no wait.
    if (HomeTutorialManager::Advance(Step::LoadFirstTreeResource, Step::BuildFirstTreeResource)) co_return;
    if (!HomeTutorialManager::At(Step::LoadSecondTreeResource)) co_return;
    co_yield Wait::Seconds(SECOND_TREE_DELAY);
    // The step is named again because it may have moved on during the wait.
    HomeTutorialManager::Advance(Step::LoadSecondTreeResource, Step::BuildSecondTreeResource);
}

const HomeAddCardKind& HomeEditorResourceAddTabCard::Kind() const {
    return RESOURCE_CARD;
}

// The ground is rebuilt first, then the tree is offered to the two build steps in turn. If the
// first advances, the second is not tried and the result is false; if the second advances, it is
// false too. Select then stops before it records the item. True is returned when neither step
// advanced.
bool HomeEditorResourceAddTabCard::SelectInTutorial(HomeGroundTile&) {
    Rebuild();
    const auto tree = data.As<HomeResourceData>();
    return !HomeTutorialManager::Advance(Step::BuildFirstTreeResource, Step::SelectSecondTreeResourceTile, tree) &&
           !HomeTutorialManager::Advance(Step::BuildSecondTreeResource, Step::SelectFirstTreeResourceTileForUpgrade,
                                         tree);
}

// Runs at the end of each Setup of a resource card, so a message left in the popup does not stay
// beside the new item.
void HomeEditorResourceAddTabCard::AfterSetup() {
    InfoPopUp()->Clear();
}

// Workers

const HomeAddTabKind& HomeEditorSlaveAddTab::Kind() const {
    return SLAVE_TAB;
}

void HomeEditorSlaveAddTab::TutorialLumberWorkerSetup() {
    TutorialSetup("homeHireYourWorker");
}

Routine HomeEditorSlaveAddTab::AdvanceTutorial() {
    HomeTutorialManager::Advance(Step::LoadLumberWorker, Step::BuildLumberWorker);
    co_return;
}

const HomeAddCardKind& HomeEditorSlaveAddTabCard::Kind() const {
    return SLAVE_CARD;
}

// Returns true on both paths, so the worker is recorded and saved either way. If the step does not
// advance, the worker is added to the tile as it would be outside the tutorial, and the next tab
// opens.
bool HomeEditorSlaveAddTabCard::SelectInTutorial(HomeGroundTile& tile) {
    Rebuild();
    if (!HomeTutorialManager::Advance(Step::BuildLumberWorker, Step::Completed, data.As<HomeSlaveData>()))
        AddAndOpenNext(tile);
    return true;
}

// Refineries

const HomeAddTabKind& HomeEditorRefineryAddTab::Kind() const {
    return REFINERY_TAB;
}

// The base card reads this table for the ground, the add call and the tab to open next, so the
// class needs no code of its own for placing a refinery.
const HomeAddCardKind& HomeEditorRefineryAddTabCard::Kind() const {
    return REFINERY_CARD;
}
