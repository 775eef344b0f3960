/*
 * Declares the component that owns the inventory's model previews from Load to Release, with
 * ShowTool choosing the tool in the character's hand in between.
 */
#pragma once

#include "characters/equipment/equipment_types.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class CharacterData;
class PawnSkin;
class PreviewRotator;
class Text;
class Tool;
namespace Pets {
class Pet;
}
namespace Qivra::UI::Elements {
class Preview;
}

/// The inventory's live models: the character in its armor with its tools at hand, and the pet. Each opening builds
/// them anew.
class InventoryPreviews : public Component {
public:
    void Load();
    void Release();
    void ShowTool(ToolType toolType);

    void Describe(Fields& fields) override;

private:
    void OnCharacterLoaded(Asset<CharacterData> character);
    void BuildCharacter(const Asset<CharacterData>& character, Template<PawnSkin> skinTemplate);
    void AttachArmor(ArmorType type);
    void AttachTool(ToolType type, Asset<CharacterData> character);
    void Attach(Ref<Component> piece, Ref<Transform> point) const;

    void ReloadPet();
    void BuildPet(Template<Pets::Pet> petTemplate);

    Ref<Qivra::UI::Elements::Preview> preview;
    Ref<Qivra::UI::Elements::Preview> petPreview;
    Ref<PreviewRotator> previewRotator;
    Ref<Text> characterTitle;

    // Null until the skin has been built and again after Release. Callbacks compare against it to
    // learn whether their model is still the current one.
    Ref<PawnSkin> _currentPreviewPawnSkin;
    // The last type passed on to the model, kept to ignore repeated requests.
    ToolType _currentToolPreview = ToolType::None;
    // Filled one by one as templates arrive, so its order is not fixed.
    std::vector<Ref<Tool>> _currentPreviewTools;
};
