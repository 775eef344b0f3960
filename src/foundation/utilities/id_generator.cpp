/*
 * Builds identifiers by joining filtered GUID texts until enough characters remain after a random
 * number of leading ones is skipped.
 */
#include "foundation/utilities/id_generator.h"

#include "engine/core/random.h"

namespace {

/// The Base64 text of a new GUID without the signs and the padding.
std::string RandomLettersAndDigits() {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const Guid guid = Guid::New();
    std::string text;
    for (std::size_t bit = 0; bit < guid.bytes.size() * 8; bit += 6) {
        const std::size_t byte = bit / 8;
        // Two neighbouring bytes hold any six-bit group: bit 6 starts in byte 0 and is shifted
        // down by 4. Past the last byte, zeros fill in.
        const unsigned window = guid.bytes[byte] << 8 | (byte + 1 < guid.bytes.size() ? guid.bytes[byte + 1] : 0);
        const unsigned digit = window >> (10 - bit % 8) & 63;
        if (digit < ALPHABET.size()) text += ALPHABET[digit];
    }
    return text;
}

}  // namespace

std::string IdGenerator::Generate(int length) {
    length = Math::Max(length, 0);
    const int start = Random::Range(1, 5);
    std::string text;
    while (std::ssize(text) - start < length) text += RandomLettersAndDigits();
    return text.substr(start, length);
}
