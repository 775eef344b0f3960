/*
 * Swaps a text's font material by language, on each activation and whenever ChangeFont is called.
 * A language changed while the component stays active needs that call.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "platform/texts/trelkit_language.h"

class FontMaterial;
class Text;

/// Gives a text another font material in some languages.
class FontChange : public Component {
public:
    void ChangeFont();

    void Describe(Fields& fields) override;

private:
    struct LanguageMaterials {
        void Describe(Fields& fields);

        TrelkitLanguage language = TrelkitLanguage::English;
        Asset<FontMaterial> material;
    };

    void OnActivated() override { ChangeFont(); }

    Ref<Text> text;
    std::vector<LanguageMaterials> languageMaterials;
};
