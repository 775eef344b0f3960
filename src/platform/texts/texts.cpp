/*
 * Turns a name into a key by erasing white space; the unsigned char keeps bytes above 127 valid
 * for std::isspace.
 */
#include "platform/texts/texts.h"

#include <cctype>

namespace Platform {

std::string RemoveWhiteSpace(std::string_view text) {
    std::string key(text);
    std::erase_if(key, [](unsigned char character) { return std::isspace(character); });
    return key;
}

}  // namespace Platform
