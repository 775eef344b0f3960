/*
 * Declares the two kinds of card in the resource grid: one for an ordinary resource, which depends
 * on the module for its selected and searched state, and one for tickets or crates, which stands
 * alone.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "shell/config/resource_type.h"

class Image;
class InventoryResourceModule;
class Sprite;
class Text;

/// The inventory's card of one kind of resource.
class InventoryResourceItem : public Component {
public:
    // Applied to the content's scale while the card is selected.
    static constexpr float SelectedScaleMultiplier = 1.11f;

    void Initialize(ResourceType resourceType, Ref<InventoryResourceModule> inventoryResourceModule);
    /// Loads the kind's configuration first, if need be.
    void Setup();
    void ToggleLoadingVisuals(bool value);
    void ToggleSelect(bool value);
    void ToggleSearch(bool value);
    void SelectButton();

    bool Loaded() const { return _loaded; }
    ResourceType GetResourceType() const { return _resourceType; }
    int Amount() const;

    void Describe(Fields& fields) override;

private:
    // Restores the icon's full scale.
    void OnDeactivated() override;
    void Load();
    const Asset<Sprite>& Background(bool selected) const;

    Ref<Image> resourceIcon;
    Ref<Text> amountText;
    Ref<Image> loadingIcon;
    Ref<Image> background;
    Asset<Sprite> defaultBackgroundSprite, currentPlanetBackgroundSprite;
    Asset<Sprite> selectedDefaultBackgroundSprite, selectedCurrentPlanetBackgroundSprite;
    Ref<Transform> content;
    Ref<Image> searchIcon;
    Curve appearCurve;

    // Holds the selected and searched cards; set by Initialize.
    Ref<InventoryResourceModule> _inventoryResourceModule;
    ResourceType _resourceType = ResourceType::None;
    // True once the configuration has arrived; until then Setup only requests it.
    bool _loaded = false;
    // Handle of the icon's appearance animation.
    RoutineToken _appearance;
};

/// The card of the tickets or of the resource crates, which leads to an offer of more.
class InventoryCustomResourceItem : public Component {
public:
    NESTED_ENUM(CustomResourceItemType, Tickets, Crates);

    void Initialize();
    void Setup();
    // True for the tickets card alone. A crates card therefore hides itself in Initialize and is
    // left out of the module's card count.
    bool IsResourceActive() const { return type == CustomResourceItemType::Tickets; }
    void SelectButton();

    void Describe(Fields& fields) override;

private:
    CustomResourceItemType type = CustomResourceItemType::Tickets;
    Ref<Text> amountText;
};
