/*
 * Plays the part of a sign-in platform on the local machine, with two files in the user folder: a
 * JSON file of accounts and of who is signed in on which device, and a PEM key that signs
 * identities. The account methods take the mutex, read the whole file, and write it back if they
 * changed it, so no account state is kept between calls. Silent sign-in and signature results are
 * posted to the main thread, while an interactive sign-in normally ends in the callback of the
 * account card.
 */
#include "platform/signin/local_sign_in.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <unistd.h>

#include "engine/core/cipher.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/data_node.h"
#include "platform/device/device.h"
#include "platform/signin/account_card.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* ACCOUNTS_FILE = "platform-accounts.json";
constexpr const char* KEY_FILE = "platform-key.pem";
constexpr std::size_t SALT_BYTES = 16;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

// The text is twice as long as the number of bytes: 12 bytes give 24 digits.
std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    std::string hex;
    for (const unsigned char byte : raw) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string EncodeBase64(std::string_view bytes) {
    // Base64 turns each started group of three bytes into four characters, and `EVP_EncodeBlock`
    // adds a closing zero. For 32 bytes that is 4 * 11 + 1 = 45; the resize below drops the zero
    // and leaves 44.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(length);
    return text;
}

std::string BioText(BIO* bio) {
    char* data = nullptr;
    // The pointer leads into the BIO's own memory, so the text is copied before the BIO is freed.
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, length);
}

Key ReadPrivateKey(std::string_view pem) {
    // The BIO reads `pem` in place without a copy. Text that holds no private key gives an empty
    // `Key`, which callers test for.
    const Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return {PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

/// Writes a file that only the user can read, through a new file beside it.
void WritePrivately(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = fs::path(file).concat(".temp");
    // A temporary file left by an interrupted write would make the exclusive open below fail.
    fs::remove(temporary);
    // The mode is given at creation, so the file is at no moment readable by other users. `O_EXCL`
    // refuses a file that already exists.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    const bool written =
        descriptor >= 0 && ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (descriptor >= 0) ::close(descriptor);
    if (!written) throw std::runtime_error("cannot write " + file.filename().string());
    // Renaming within one folder replaces the old file in a single step, so a reader finds either
    // the old content or the new, and a failed write leaves the old file as it was.
    fs::rename(temporary, file);
}

PlatformAccount AccountOf(const DataNode& node) {
    return {.userId = node["userId"].Text(),
            .displayName = node["displayName"].Text(),
            .avatarAddress = node["avatarAddress"].Text()};
}

}  // namespace

// Signing and `Verify` both build their text here, so a change to the order or the separators
// makes earlier signatures invalid.
std::string IdentitySignature::SignedText() const {
    return fmt::format("{}\n{}\n{}\n{}", playerId, bundleId, timestamp, salt);
}

// The accounts file in memory. It is a copy: changes last only if `Write` is called.
struct LocalSignIn::Stored {
    std::vector<PlatformAccount> accounts;
    /// Device identifier to signed-in user id.
    std::map<std::string, std::string> devices;

    // The pointer leads into `accounts` and holds only until that list changes.
    const PlatformAccount* Find(std::string_view userId) const {
        for (const PlatformAccount& account : accounts) {
            if (account.userId == userId) return &account;
        }
        return nullptr;
    }
};

LocalSignIn::LocalSignIn(const DeviceService& device, std::string bundleId)
    : _device(device), _bundleId(std::move(bundleId)) {}

fs::path LocalSignIn::Folder() const {
    return _device.UserFolder();
}

std::string LocalSignIn::DeviceId() const {
    return _device.Facts().uniqueIdentifier;
}

// The caller holds `_mutex`. A missing file is the normal first start and gives an empty state
// without a warning.
LocalSignIn::Stored LocalSignIn::Read() const {
    Stored stored;
    const std::optional<std::string> text = Files::Read(Folder() / ACCOUNTS_FILE);
    if (!text) return stored;
    const Parsed<DataNode> node = ParseJson(*text, ACCOUNTS_FILE);
    if (!node || !node->IsMap()) {
        Log::Warning("The platform's accounts cannot be read, so none are known: {}", node.error);
        return stored;
    }
    for (const DataNode& account : (*node)["accounts"].Items()) {
        // An account without an id is dropped, since an empty id stands for "make a new account"
        // in the answer of the card.
        if (!account["userId"].Text().empty()) stored.accounts.push_back(AccountOf(account));
    }
    for (const DataNode::Entry& device : (*node)["devices"].Entries()) stored.devices[device.key] = device.value.Text();
    return stored;
}

// Replaces the whole file, so `stored` must come from a `Read` under the same lock; otherwise a
// change made in between would be lost.
void LocalSignIn::Write(const Stored& stored) const {
    DataNode node = DataNode::Map();
    DataNode& accounts = node.At("accounts") = DataNode::List();
    for (const PlatformAccount& account : stored.accounts) {
        DataNode& entry = accounts.Append(DataNode::Map());
        entry.Set("userId", account.userId);
        entry.Set("displayName", account.displayName);
        entry.Set("avatarAddress", account.avatarAddress);
    }
    DataNode& devices = node.At("devices") = DataNode::Map();
    for (const auto& [device, userId] : stored.devices) devices.Set(device, userId);
    Files::ReplaceAtomically(Folder() / ACCOUNTS_FILE, WriteJson(node, true));
}

// Takes two lookups, device to user id and user id to account. The result is empty if either
// fails, also when the device names an account that is no longer listed.
std::optional<PlatformAccount> LocalSignIn::SignedIn() const {
    const std::lock_guard lock(_mutex);
    const Stored stored = Read();
    const auto device = stored.devices.find(DeviceId());
    if (device == stored.devices.end()) return std::nullopt;
    const PlatformAccount* account = stored.Find(device->second);
    return account ? std::optional(*account) : std::nullopt;
}

std::vector<PlatformAccount> LocalSignIn::Accounts() const {
    const std::lock_guard lock(_mutex);
    return Read().accounts;
}

// Only adds the account; `SignInAs` has to follow to sign it in.
PlatformAccount LocalSignIn::CreateAccount() {
    const std::lock_guard lock(_mutex);
    Stored stored = Read();
    // The name is made before the account joins the list, so with two accounts stored the new one
    // is "Player 3". The id is "p" and 24 hexadecimal digits.
    const PlatformAccount& account = stored.accounts.emplace_back(PlatformAccount{
        .userId = "p" + RandomHex(12), .displayName = fmt::format("Player {}", stored.accounts.size() + 1)});
    const PlatformAccount created = account;
    Write(stored);
    return created;
}

// Replaces whoever was signed in on this device and leaves other devices alone. An unknown id
// changes nothing and gives false.
bool LocalSignIn::SignInAs(std::string_view userId) {
    const std::lock_guard lock(_mutex);
    Stored stored = Read();
    if (!stored.Find(userId)) return false;
    stored.devices[DeviceId()] = std::string(userId);
    Write(stored);
    return true;
}

// Posting gives callers one order of events: the sign-in method returns first, and `onEnded` runs
// later on the main thread.
void LocalSignIn::Finish(Action<const SignInResult&> onEnded, SignInResult result) {
    MainThread::Post({this, [onEnded = std::move(onEnded), result = std::move(result)] { onEnded(result); }});
}

void LocalSignIn::SignInSilently(Action<const SignInResult&> onEnded) {
    std::optional<PlatformAccount> account = SignedIn();
    Finish(std::move(onEnded), {.account = account, .failure = account ? "" : "no account is signed in"});
}

void LocalSignIn::SignInInteractively(Action<const SignInResult&> onEnded) {
    // Without the card nobody can choose, so the request ends as a failure instead of waiting.
    if (!_showsCard) {
        Finish(std::move(onEnded), {.failure = "the player was not asked"});
        return;
    }
    // `Accounts` has released the lock by the time the card is shown, so other calls can go on
    // while the player decides.
    AccountCard::Show(Accounts(), {this, [this, onEnded](std::optional<PlatformAccount> chosen) {
                                       if (!chosen) {
                                           onEnded({.failure = "the player closed the sign-in"});
                                           return;
                                       }
                                       // An empty id is the card's "new account" answer.
                                       // `CreateAccount` and `SignInAs` each take the lock
                                       // themselves, so it must not be held here.
                                       const PlatformAccount account =
                                           chosen->userId.empty() ? CreateAccount() : *chosen;
                                       SignInAs(account.userId);
                                       onEnded({.account = account});
                                   }});
}

void LocalSignIn::SignOut() {
    const std::lock_guard lock(_mutex);
    Stored stored = Read();
    // The account itself stays in the list and can be chosen again. The file is written only if
    // this device had an entry.
    if (stored.devices.erase(DeviceId()) > 0) Write(stored);
}

// Gives the stored key as PEM text, or makes and stores one if the file is missing or holds no
// readable key. A new key has another public half, so signatures of the former key no longer
// verify against it.
std::string LocalSignIn::PrivateKey(const fs::path& userFolder) {
    const fs::path file = userFolder / KEY_FILE;
    if (std::optional<std::string> pem = Files::Read(file); pem && ReadPrivateKey(*pem)) return *pem;
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || !bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        throw std::runtime_error("cannot make the platform's key");
    }
    const std::string pem = BioText(bio.get());
    WritePrivately(file, pem);
    return pem;
}

std::string LocalSignIn::PublicKey() const {
    // Even this reading method needs the lock, because the first call may create the key file.
    const std::lock_guard lock(_mutex);
    return PublicKeyIn(Folder());
}

std::string LocalSignIn::PublicKeyIn(const fs::path& userFolder) {
    const Key key = ReadPrivateKey(PrivateKey(userFolder));
    const Bio bio(BIO_new(BIO_s_mem()), BIO_free);
    // A key that cannot be exported gives an empty text, whereas a failure to make or store one
    // throws from `PrivateKey`.
    if (!key || !bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) return "";
    return BioText(bio.get());
}

// Each failure inside the `try` is thrown and turned into `result.failure`, so the caller learns
// of it through `onEnded` and not through an exception.
void LocalSignIn::RequestIdentitySignature(Action<const SignatureResult&> onEnded) {
    SignatureResult result;
    try {
        const std::optional<PlatformAccount> account = SignedIn();
        if (!account) throw std::runtime_error("no account is signed in");
        // The salt is the Base64 form of the 32 hexadecimal digits, not of the 16 raw bytes, and
        // so has 44 characters. It is signed in just that form.
        IdentitySignature signature{.playerId = account->userId,
                                    .bundleId = _bundleId,
                                    .salt = EncodeBase64(RandomHex(SALT_BYTES)),
                                    .timestamp = static_cast<std::uint64_t>(DateTime::UtcNow().ToUnixMilliseconds())};
        // Taken only now, because `SignedIn` above locks the same mutex for itself.
        const std::lock_guard lock(_mutex);
        const Key key = ReadPrivateKey(PrivateKey(Folder()));
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        const std::string text = signature.SignedText();
        std::string bytes(EVP_PKEY_get_size(key.get()), '\0');
        std::size_t length = bytes.size();
        // No digest is named, as Ed25519 hashes the message itself and signs it in one call.
        // `length` goes in as the room available and comes back as the size used: 64 bytes, or 88
        // characters in Base64.
        if (!key || !context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
            EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(bytes.data()), &length,
                           reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
            throw std::runtime_error("the platform could not sign");
        }
        bytes.resize(length);
        signature.signature = EncodeBase64(bytes);
        result.signature = std::move(signature);
    } catch (const std::exception& error) {
        result.failure = error.what();
    }
    MainThread::Post({this, [onEnded = std::move(onEnded), result = std::move(result)] { onEnded(result); }});
}

// Needs no account or file, only the signature and the public key as PEM text. An unreadable key
// or signature text gives false, just as a mismatch does.
bool LocalSignIn::Verify(const IdentitySignature& signature, std::string_view publicKey) {
    const Bio bio(BIO_new_mem_buf(publicKey.data(), static_cast<int>(publicKey.size())), BIO_free);
    const Key key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    const std::optional<std::string> bytes = DecodeBase64(signature.signature);
    if (!key || !bytes) return false;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The text is rebuilt from the fields, so changing the player, bundle, timestamp or salt after
    // signing makes the check fail.
    const std::string text = signature.SignedText();
    return context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(),
                            reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

}  // namespace Platform
