/*
 * Switches a set of images between two shared materials, and a set of texts between grey and their
 * own colours. `Initialize` has to run before the texts can change, since `Toggle` walks the
 * colours noted there.
 */
#include "ui/widgets/grayscale_toggler.h"

#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"

namespace UI::Elements {

REGISTER_COMPONENT(UIElementGrayscaleToggler);

void UIElementGrayscaleToggler::Describe(Fields& fields) {
    fields("images", images);
    fields("texts", texts);
    fields("textGrayColor", textGrayColor);
}

void UIElementGrayscaleToggler::Initialize() {
    // Once only: a second call while it is grey must not take grey for the texts' own colour.
    if (_textOriginalColors.empty()) {
        // Kept in the order of `texts`, as `Toggle` pairs the two lists by index.
        for (const Ref<Text>& text : texts) _textOriginalColors.push_back(text->GetColor());
    }
    Disable();
}

void UIElementGrayscaleToggler::Toggle(bool toggle) {
    const AssetData& assets = AssetManager::Assets();
    // With no material for the wanted state the images keep theirs, while the texts still change.
    if (const auto& material = toggle ? assets.uiOverlayGrayscaleMaterial : assets.uiOverlayMaterial) {
        for (const Ref<Image>& image : images) image->SetMaterial(material);
    }
    for (size_t i = 0; i < _textOriginalColors.size(); ++i)
        texts[i]->SetColor(toggle ? textGrayColor : _textOriginalColors[i]);
}

}  // namespace UI::Elements
