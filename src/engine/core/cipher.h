#pragma once

#include <optional>
#include <string>
#include <string_view>

/// AES-256 in CBC mode with PKCS7 padding, under one key and one vector. Safe on any thread.
class Cipher {
public:
    /// Throws unless the key has 32 bytes and the vector 16.
    Cipher(std::string key, std::string vector);

    std::string Encrypt(std::string_view text) const;
    /// Throws for bytes that are no cipher text of this key, no bytes at all included.
    std::string Decrypt(std::string_view bytes) const;

private:
    std::string Transform(std::string_view input, bool encrypt) const;

    std::string _key;
    std::string _vector;
};

/// None for a text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// The SHA-256 digest of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);
/// Bytes from the system's secure random source, as lower-case hexadecimal digits; throws when it has none.
std::string RandomHex(std::size_t bytes);
