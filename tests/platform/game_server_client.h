#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "platform/runtime/http_client.h"
#include "platform/signin/sign_in.h"

/// What the tests of the game server send it, as the game's own client does.
namespace GameServerClient {

using json = nlohmann::json;

constexpr const char* KEY = "test-server-key";
/// The game whose players the test servers sign in.
constexpr const char* BUNDLE_ID = "com.oravine";

/// A time header is heeded only by a server that follows the test clock; none is sent for a negative time.
inline Platform::RuntimeResponse PostTo(int port, std::string_view route, const json& body, std::string token = "",
                                        bool withKey = false, std::int64_t time = -1) {
    Platform::HttpRequest request{.address = fmt::format("http://127.0.0.1:{}/v1/{}", port, route),
                                  .bearerToken = std::move(token)};
    if (withKey) request.headers.push_back(std::string("X-Server-Key: ") + KEY);
    if (time >= 0) request.headers.push_back(fmt::format("X-Test-Time: {}", time));
    return Platform::HttpPostJson(request, body.dump());
}

inline json SignInTo(int port, const std::string& id, std::int64_t time = -1) {
    const Platform::RuntimeResponse answer =
        PostTo(port, "auth/custom", {{"id", id}, {"create", true}}, "", true, time);
    EXPECT_EQ(answer.status, 200) << answer.body;
    return json::parse(answer.body, nullptr, false);
}

inline json Saved(std::string_view key, int number) {
    return {{"collection", "saves"}, {"key", key}, {"value", json{{"n", number}}.dump()}};
}

/// A platform key of the test's own, to sign identities with.
struct PlatformKey {
    PlatformKey() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), key.get());
        char* text = nullptr;
        const long length = BIO_get_mem_data(bio.get(), &text);
        publicPem.assign(text, static_cast<std::size_t>(length));
    }

    json Signed(std::string salt, std::uint64_t milliseconds, std::string playerId = "G:1",
                std::string bundleId = BUNDLE_ID) const {
        Platform::IdentitySignature signature{.playerId = std::move(playerId),
                                              .bundleId = std::move(bundleId),
                                              .salt = std::move(salt),
                                              .timestamp = milliseconds};
        const std::string text = signature.SignedText();
        std::string bytes(EVP_PKEY_get_size(key.get()), '\0');
        std::size_t length = bytes.size();
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get());
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(bytes.data()), &length,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size());
        bytes.resize(length);
        std::string base64(4 * ((bytes.size() + 2) / 3) + 1, '\0');
        base64.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size())));
        return {{"playerId", signature.playerId}, {"bundleId", signature.bundleId},
                {"salt", signature.salt},         {"signature", base64},
                {"timestamp", milliseconds},      {"create", true}};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
    std::string publicPem;
};

/// The `oravine-server` program beside the tests, serving with the test key on a free port until it is killed or this
/// object ends it.
class ServerProcess {
public:
    /// `storage` is "--data DIR" or "--database ADDRESS"; the port is 0 when it did not start.
    explicit ServerProcess(const std::vector<std::string>& storage) {
        const std::filesystem::path program =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "oravine-server";
        std::vector<std::string> arguments{program.string(), "serve", "--idle", "0"};
        arguments.insert(arguments.end(), storage.begin(), storage.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) return;
        // Only calls that are safe in the child of a process with threads run between the fork and the exec. The
        // server dies with the test, even one that crashes, so that no server holds the test's output open after it.
        const pid_t parent = getpid();
        _pid = fork();
        if (_pid == 0) {
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(126);
            dup2(input[0], STDIN_FILENO);
            dup2(output[1], STDOUT_FILENO);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        const int spawned = _pid > 0 ? 0 : -1;
        close(input[0]);
        close(output[1]);
        const std::string line = std::string(KEY) + "\n";
        if (spawned == 0 && write(input[1], line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
            std::string answer;
            char character = 0;
            while (read(output[0], &character, 1) == 1 && character != '\n') answer += character;
            _port = ParseInt(answer).value_or(0);
        }
        if (spawned != 0) _pid = -1;
        close(input[1]);
        close(output[0]);
    }
    ~ServerProcess() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }

    /// Ends it at once, as a crash or a power cut would; true when it died of it.
    bool KillAtOnce() {
        kill(_pid, SIGKILL);
        int status = 0;
        const bool died = waitpid(_pid, &status, 0) == _pid && WIFSIGNALED(status);
        _pid = -1;
        return died;
    }

private:
    pid_t _pid = -1;
    int _port = 0;
};

}  // namespace GameServerClient
