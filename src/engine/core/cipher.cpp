/*
 * Wraps OpenSSL for AES-256-CBC, Base64 decoding, SHA-256 and random bytes. Encrypt and Decrypt
 * both go through Transform, which makes a new context per call, so one Cipher can handle many
 * texts. Failures throw, except in DecodeBase64, which returns nullopt.
 */
#include "engine/core/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t BLOCK_SIZE = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

Cipher::Cipher(std::string key, std::string vector) : _key(std::move(key)), _vector(std::move(vector)) {
    // OpenSSL gets bare pointers and reads as many bytes as the algorithm needs, so a shorter key
    // or vector would be read past its end.
    if (_key.size() != KEY_SIZE || _vector.size() != BLOCK_SIZE) {
        throw std::invalid_argument("The cipher needs a key of 32 characters and a vector of 16.");
    }
}

std::string Cipher::Encrypt(std::string_view text) const {
    return Transform(text, true);
}

std::string Cipher::Decrypt(std::string_view bytes) const {
    // Even an empty text enciphers to one block of padding, so no bytes are damaged cipher text too.
    return Transform(bytes, false);
}

std::string Cipher::Transform(std::string_view input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when enciphering: 10 bytes become 16, and 16 become 32. One extra
    // block is therefore enough.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int length = 0;
    int lastBlock = 0;
    // The chain stops at the first failure. When deciphering, the final step fails if the input is
    // not whole blocks or its padding is malformed.
    const bool done =
        context && EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(_key), Bytes(_vector), encrypt) &&
        EVP_CipherUpdate(context.get(), Buffer(output), &length, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), Buffer(output) + length, &lastBlock);
    if (!done) throw std::runtime_error(encrypt ? "The text cannot be enciphered." : "The cipher text is damaged.");
    // Cuts the spare space, and when deciphering the padding too.
    output.resize(length + lastBlock);
    return output;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    if (!context) return std::nullopt;
    // Four characters decode to at most three bytes, so the text's own size is ample.
    std::string output(text.size() + 3, '\0');
    int length = 0;
    int lastGroup = 0;
    EVP_DecodeInit(context.get());
    // Only negative results are errors; EVP_DecodeUpdate returns 0 when it reaches the end of the
    // data.
    if (EVP_DecodeUpdate(context.get(), Buffer(output), &length, Bytes(text), static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), Buffer(output) + length, &lastGroup) < 0) {
        return std::nullopt;
    }
    // The counts leave out the bytes that padding stands for: "QQ==" gives one byte.
    output.resize(length + lastGroup);
    return output;
}

namespace {

std::string Hex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // unsigned char keeps bytes from 0x80 up from turning negative, and the width of 2 keeps
    // leading zeros, so 0x0a becomes "0a".
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("The text cannot be hashed.");
    }
    // The length is passed along because a digest may contain zero bytes. 32 bytes give 64
    // characters.
    return Hex({reinterpret_cast<const char*>(digest), length});
}

// Counts raw bytes, so the text is twice as long: 16 bytes give 32 characters.
std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(Buffer(raw), static_cast<int>(bytes)) != 1) throw std::runtime_error("There are no random bytes.");
    return Hex(raw);
}
