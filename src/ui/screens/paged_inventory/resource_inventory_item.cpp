/*
 * Implements the paged inventory's resource card and the page dot. Setup ties a card to one
 * resource type, subscribes it to that type's refresh event and asks for its configuration, which
 * brings the icon and the tracking flag later. The amount isn't stored: it is read from
 * InventoryResources whenever it is needed. A press goes to the owning screen, which decides on
 * selection and calls Select back.
 */
#include "ui/screens/paged_inventory/resource_inventory_item.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/object_ext.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "ui/screens/inventory/inventory_resources.h"
#include "ui/screens/paged_inventory/resource_inventory_screen_old.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ResourceInventoryItem);
REGISTER_COMPONENT(ResourceInventoryPagePointer);

void ResourceInventoryItem::Describe(Fields& fields) {
    fields("resourceImage", resourceImage);
    fields("amountLabel", amountLabel);
    fields("defaultBackground", defaultBackground);
    fields("planetBackground", planetBackground);
    fields("selectedGraphics", selectedGraphics);
    fields.Method("OnItemPress", &ResourceInventoryItem::OnItemPress);
}

void ResourceInventoryItem::Setup(ResourceType resourceType, Ref<ResourceInventoryScreenOld> screenOld,
                                  bool availableOnPlanet) {
    _resourceType = resourceType;
    _inventoryScreenOld = screenOld;
    _availableOnPlanet = availableOnPlanet;
    planetBackground->SetActive(availableOnPlanet);
    defaultBackground->SetActive(!availableOnPlanet);
    // Only the event for this resource type is subscribed to, so changes to other kinds don't
    // touch this card.
    EventManager::Events.RefreshResources[resourceType].Add(this, &ResourceInventoryItem::Refresh);

    const auto onLoaded = [this](Asset<ResourceData> data) {
        // Without data the card keeps its amount label and backgrounds but gets no icon, and since
        // it can't be tracked, the screen ignores presses on it.
        if (!data) return;
        _canBeTracked = data->canBeTracked;
        Icons::Load(resourceImage, data->spriteReference);
        Refresh();
    };
    // Passing this along with the callback ties the request to the card, which the callback writes
    // to.
    AssetManager::Assets().LoadResourceData(resourceType, {this, onLoaded});
}

int ResourceInventoryItem::Amount() const {
    return InventoryResources::HeldAmount(_resourceType);
}

void ResourceInventoryItem::Refresh() {
    // Updates the text only; hiding a card whose amount has dropped to zero is left to the
    // screen's own Refresh.
    amountLabel->SetText(Format("{0}", Amount()));
}

void ResourceInventoryItem::Select(bool select) {
    ObjectExt::SetActive(select, selectedGraphics);
}

void ResourceInventoryItem::OnItemPress() {
    _inventoryScreenOld->ResourceItemPressed(this);
}

void ResourceInventoryPagePointer::Describe(Fields& fields) {
    fields("activeContent", activeContent);
}

void ResourceInventoryPagePointer::Refresh(bool active) {
    activeContent->SetActive(active);
}
