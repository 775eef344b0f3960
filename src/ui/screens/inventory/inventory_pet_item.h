#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class Image;
class Sprite;
class Text;

/// A slot of the inventory's pets. Selected, it offers to take its pet along or to leave it.
class InventoryPetItem : public Component {
public:
    static constexpr float SELECTED_SCALE = 1.1f;

    void Initialize();
    /// An empty id empties the slot.
    void Setup(const std::string& petId);
    void Select();
    void Deselect();
    void EquipButton();
    void UnEquipButton();

    void Describe(Fields& fields) override;

private:
    void ShowPet(const std::string& petId, Asset<Sprite> sprite, bool permanent);
    void SetEmpty();
    void UpdateActivity();
    void ShowSelection(bool selected);
    void SetBackground(Ref<Image> image);

    static inline Ref<InventoryPetItem> _selectedPetItem;

    Ref<Transform> content;
    Ref<SceneObject> emptyIcon;
    Ref<Image> petIcon;
    float petIconSelectedPositionY = 0;
    float petIconDeselectedPositionY = 0;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unEquipButton;
    Ref<Image> emptyBackground, selectedBackground, unlockedBackground;
    Ref<Image> unequipImage;
    Ref<Text> unequipText;
    Asset<Sprite> unequipSprite;
    Asset<Sprite> releaseSprite;  ///< For a temporary pet.

    std::string _petId;  ///< Empty until the pet has loaded.
    bool _permanent = false;
};
