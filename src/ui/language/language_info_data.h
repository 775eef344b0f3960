#pragma once

#include <string>

#include "engine/core/shared.h"
#include "platform/texts/trelkit_language.h"

class Fields;
class Sprite;

/// A language that the settings offer.
struct LanguageInfoData {
    void Describe(Fields& fields);

    TrelkitLanguage language = TrelkitLanguage::English;
    Asset<Sprite> icon;  ///< The flag.
    std::string title;   ///< The key of the language's name.
};
