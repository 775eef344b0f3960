/*
 * Looks up the current language in the component's list and gives the text the material found
 * there.
 */
#include "ui/language/font_change.h"

#include "engine/data/fields.h"
#include "engine/ui/text/font_material.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"

REGISTER_COMPONENT(FontChange);

void FontChange::LanguageMaterials::Describe(Fields& fields) {
    fields("language", language);
    fields("material", material);
}

void FontChange::Describe(Fields& fields) {
    fields("text", text);
    fields("languageMaterials", languageMaterials);
}

void FontChange::ChangeFont() {
    const auto found = std::ranges::find(languageMaterials, Platform::Texts().Language(), &LanguageMaterials::language);
    // A language without an entry keeps the material that the text already has, so only the
    // exceptions need listing.
    if (text && found != languageMaterials.end()) text->SetFontMaterial(found->material);
}
