#pragma once

#include "engine/scene/component.h"
#include "shell/config/resource_type.h"

class Image;
class ResourceInventoryScreenOld;
class Text;

/// The paged inventory's card of one kind of resource.
class ResourceInventoryItem : public Component {
public:
    void Setup(ResourceType resourceType, Ref<ResourceInventoryScreenOld> screenOld, bool availableOnPlanet);
    void Refresh();
    void Select(bool select);
    void OnItemPress();

    ResourceType GetResourceType() const { return _resourceType; }
    int Amount() const;
    bool AvailableOnPlanet() const { return _availableOnPlanet; }
    /// False until the kind's configuration has loaded.
    bool ItemCanBeTracked() const { return _canBeTracked; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> resourceImage;
    Ref<Text> amountLabel;
    Ref<SceneObject> defaultBackground, planetBackground;
    std::vector<Ref<SceneObject>> selectedGraphics;

    Ref<ResourceInventoryScreenOld> _inventoryScreenOld;
    ResourceType _resourceType = ResourceType::None;
    bool _availableOnPlanet = false;
    bool _canBeTracked = false;
};

/// The dot of one page of the paged inventory.
class ResourceInventoryPagePointer : public Component {
public:
    void Refresh(bool active);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> activeContent;
};
