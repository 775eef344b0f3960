/*
 * Names the serialized fields of one entry in the language choice.
 */
#include "ui/language/language_info_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"

void LanguageInfoData::Describe(Fields& fields) {
    fields("language", language);
    fields("icon", icon);
    fields("title", title);
}
