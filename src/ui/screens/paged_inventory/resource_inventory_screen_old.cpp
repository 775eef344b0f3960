/*
 * Lays out resource cards on a grid of swipeable pages. The first Open builds enough pages for
 * every shown kind, a list of grid points running page by page, and one card per kind; each Open
 * then sorts the cards, moves them to the points and hides empty kinds and spare pages. The first
 * point belongs to the ticket item for good. ScrollSnapRect does the paging, and SetCurrentPage
 * brings the arrows and dots into line with it. A press on a card selects it and starts guiding
 * the player to that resource.
 */
#include "ui/screens/paged_inventory/resource_inventory_screen_old.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "ui/screens/inventory/inventory_resource_item.h"
#include "ui/screens/inventory/inventory_resources.h"
#include "ui/screens/paged_inventory/resource_inventory_item.h"
#include "ui/screens/paged_inventory/scroll_snap_rect.h"
#include "ui/screens/play_screen.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ResourceInventoryScreenOld);

void ResourceInventoryScreenOld::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("contentRectTransform", contentRectTransform);
    fields("pagePointerContentRectTransform", pagePointerContentRectTransform);
    fields("scrollSnapRect", scrollSnapRect);
    fields("previousPageButtonObject", previousPageButtonObject);
    fields("nextPageButtonObject", nextPageButtonObject);
    fields("searchText", searchText);
    fields("ticketItem", ticketItem);
    fields("crateItem", crateItem);
    fields("rowCount", rowCount);
    fields("columnCount", columnCount);
    fields("offsetX", offsetX);
    fields("offsetY", offsetY);
    fields("cameraOffset", cameraOffset);
    fields("cameraFov", cameraFov);
    fields("inventoryItemTemplate", inventoryItemTemplate);
    fields("inventoryPageTemplate", inventoryPageTemplate);
    fields("inventoryPagePointerTemplate", inventoryPagePointerTemplate);
    fields.Inspect("currentPageIndex", _currentPageIndex);
    fields.Inspect("pageCount", _pageCount);
    fields.Method("CloseInventory", &ResourceInventoryScreenOld::CloseInventory);
    fields.Method("NextPageButton", &ResourceInventoryScreenOld::NextPageButton);
    fields.Method("PreviousPageButton", &ResourceInventoryScreenOld::PreviousPageButton);
}

void ResourceInventoryScreenOld::Open(bool animate) {
    // Opening twice would store the inventory's own field of view as the previous one, and Close
    // would then restore the wrong value.
    if (Opened()) return;
    GameCamera& camera = *CameraManager::I->WorldCamera();
    _previousFov = camera.GetCamera()->fieldOfView;
    camera.SetOverrideFOV(Optional(cameraFov, true));
    LevelManager::CurrentLevel->SetCustomCameraOffset(cameraOffset);
    searchText->SetText(Localize("tapToSearch") + " " + Labels::SpriteTag("Magnifier"));

    // The pages and cards are built once, on the first opening, and reused afterwards.
    if (!std::exchange(_initialized, true)) InitializeInventory();
    // Comes before SetPage, so that the page count is up to date when the scroll goes back to the
    // first page.
    Refresh();
    scrollSnapRect->SetPage(0);
    GameScreen::Open(animate);
}

void ResourceInventoryScreenOld::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
    CameraManager::I->WorldCamera()->SetOverrideFOV(Optional(_previousFov, false));
    LevelManager::CurrentLevel->SetCustomCameraOffset(Vec3::ZERO);
}

void ResourceInventoryScreenOld::CloseInventory() {
    if (!Opened()) return;
    SoundManager::I->BackpackOpen(false);
    ReturnToPlayScreen();
}

// Rounds up to whole pages. With 3 rows and 4 columns a page has 12 cells: 12 cells give 23 / 12 =
// 1 page and 13 give 24 / 12 = 2. Both rowCount and columnCount have to be above zero.
int ResourceInventoryScreenOld::PagesFor(int cells) const {
    const int itemsPerPage = rowCount * columnCount;
    return (cells + itemsPerPage - 1) / itemsPerPage;
}

void ResourceInventoryScreenOld::InitializeInventory() {
    const std::vector<ResourceType> kinds = InventoryResources::ShownKinds();
    // One cell more than there are kinds, for the ticket. Room is made for every kind, even those
    // with none held, because Refresh gives each card a point.
    CreatePages(PagesFor(static_cast<int>(kinds.size()) + 1));
    scrollSnapRect->Initialize(this);
    for (const auto& page : _pages) SetupPage(page);
    for (const ResourceType type : kinds) {
        // The first page is only a temporary parent; Refresh moves each card to its place.
        _allResourceItems.push_back(Instantiate<ResourceInventoryItem>(inventoryItemTemplate, _pages.front()));
        _allResourceItems.back()->Setup(type, this, InventoryResources::FoundOnPlanet(type));
    }
    ticketItem->Initialize();
    crateItem->Initialize();
    _allPoints.front().Hold(*ticketItem);
}

void ResourceInventoryScreenOld::CreatePages(int count) {
    for (int index = 0; index < count; ++index) {
        _pages.push_back(Instantiate<RectTransform>(inventoryPageTemplate, contentRectTransform));
        _pages.back()->GetObject()->SetName(Format("InventoryPage_{0}", index));
        // With a single page no dots are made, so the pointer list can be empty.
        if (count > 1)
            _pagePointers.push_back(Instantiate<ResourceInventoryPagePointer>(inventoryPagePointerTemplate,
                                                                              pagePointerContentRectTransform));
    }
}

// Spreads the points evenly between equal margins. For a card of 100 by 100, offsets of 10 and 20,
// a page of 480 by 440 and 4 columns by 3 rows, the first point is (60, 70) and the step is (360 /
// 3, 300 / 2) = (120, 150). The columns fall at x 60, 180, 300 and 420, the rows at y -70, -220
// and -370.
void ResourceInventoryScreenOld::SetupPage(Ref<RectTransform> page) {
    const Vector2 card = RectOf(inventoryItemTemplate)->SizeDelta();
    const Vector2 first = card / 2.f + Vector2{offsetX, offsetY};
    const Vector2 step =
        (page->Size() - first * 2.f) / Vector2(std::max(columnCount - 1, 1), std::max(rowCount - 1, 1));
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const Vector2 offset = first + step * Vector2(column, row);
            _allPoints.push_back({page, {offset.x, -offset.y}});
        }
    }
}

// The card is moved under the page first, since the position is relative to its parent. The scale
// is reset so that nothing from the former parent lingers.
void ResourceInventoryScreenOld::ResourceInventoryPoint::Hold(const Component& card) const {
    const Ref<RectTransform> rect = RectOf(card.GetObject());
    rect->SetParent(page, false);
    rect->SetLocalScale(Vec3::ONE);
    rect->SetAnchoredPosition(position);
}

void ResourceInventoryScreenOld::Refresh() {
    // Sorting a copy keeps the original order of kinds, which the stable sort falls back on for
    // ties at each refresh.
    std::vector<Ref<ResourceInventoryItem>> items = _allResourceItems;
    // Held kinds come first, and within both groups those found on this planet lead. With amounts
    // 0, 5 and 3, where only the second isn't found here, the order becomes third, second, first.
    std::ranges::stable_sort(items, std::greater{},
                             [](const auto& item) { return std::pair(item->Amount() > 0, item->AvailableOnPlanet()); });
    // Starts at 1 because the ticket always takes a cell.
    int activeItemCount = 1;
    for (std::size_t place = 0; place < items.size(); ++place) {
        _allPoints.at(place + 1).Hold(*items[place]);
        items[place]->Refresh();
        // Empty kinds sort last, so hiding them leaves no gaps between the visible cards.
        items[place]->SetActive(items[place]->Amount() > 0);
        if (items[place]->IsActive()) ++activeItemCount;
    }

    const int pageCount = PagesFor(activeItemCount);
    for (int index = 0; index < std::ssize(_pages); ++index) _pages[index]->SetActive(index < pageCount);
    // The exchange stores the new count before the comparison, so _pageCount is already current
    // when the scroll is told of the change.
    if (std::exchange(_pageCount, pageCount) != pageCount) scrollSnapRect->RefreshPageCount();
    RefreshNavigationButtons();
    ticketItem->Setup();
}

// Records the page and updates the arrows and dots; it doesn't scroll.
void ResourceInventoryScreenOld::SetCurrentPage(int index) {
    _currentPageIndex = index;
    RefreshNavigationButtons();
}

void ResourceInventoryScreenOld::RefreshNavigationButtons() {
    previousPageButtonObject->SetActive(_currentPageIndex > 0);
    nextPageButtonObject->SetActive(_currentPageIndex < _pageCount - 1);
    UpdatePagePointerCount(_pageCount);
    for (int index = 0; index < std::ssize(_pagePointers); ++index)
        _pagePointers[index]->Refresh(index == _currentPageIndex);
}

void ResourceInventoryScreenOld::UpdatePagePointerCount(int activePageCount) {
    const float pitch = RectOf(inventoryPagePointerTemplate)->SizeDelta().x + POINTER_SPACING;
    // The last dot has no spacing after it. Three dots 20 wide with a spacing of 10 would take 3 *
    // 30 - 10 = 80, starting at 0, 30 and 60.
    pagePointerContentRectTransform->SetSizeAlong(0, static_cast<float>(activePageCount) * pitch - POINTER_SPACING);
    for (int index = 0; index < std::ssize(_pagePointers); ++index) {
        _pagePointers[index]->SetActive(index < activePageCount && activePageCount > 1);
        RectOf(_pagePointers[index])->SetAnchoredPosition({static_cast<float>(index) * pitch, 0});
    }
}

void ResourceInventoryScreenOld::NextPageButton() {
    SoundManager::I->BackpackPage(0);
    scrollSnapRect->NextScreen();
}

void ResourceInventoryScreenOld::PreviousPageButton() {
    SoundManager::I->BackpackPage(1);
    scrollSnapRect->PreviousScreen();
}

void ResourceInventoryScreenOld::ResourceItemPressed(Ref<ResourceInventoryItem> item) {
    // Cards whose configuration hasn't loaded yet count as untrackable, so early presses do
    // nothing.
    if (!item || !item->ItemCanBeTracked()) return;
    // A second press on the selected card clears the selection and ends the guiding.
    if (item == _selectedItem) {
        DeselectCurrentItem();
        InventoryResources::StopGuiding();
        return;
    }
    // Checked before deselecting, so a refused press leaves the earlier selection as it was.
    if (!InventoryResources::CanGuide()) return;
    DeselectCurrentItem();
    _selectedItem = item;
    item->Select(true);
    // At home the card is still highlighted, but no guiding starts.
    if (LevelManager::CurrentLevelData()->Type() != LevelType::Home)
        InventoryResources::GuideTo(item->GetResourceType());
}

void ResourceInventoryScreenOld::DeselectCurrentItem() {
    if (_selectedItem) _selectedItem->Select(false);
    _selectedItem = nullptr;
}
