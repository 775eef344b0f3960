/*
 * Runs two sets of local services with separate data folders and one shared user folder, as two
 * devices of one user. Accounts and the signing key are shared through the user folder, while the
 * signed-in account stays with each device. Silent sign-ins and signature requests answer through
 * the main thread's queue, so results are read after MainThread::RunQueued().
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include "engine/core/task.h"
#include "engine/core/temporary_folder.h"
#include "platform/local_services.h"

using namespace Platform;

namespace {

struct Devices {
    Devices() : first(data.Path() / "one", user.Path(), {}), second(data.Path() / "two", user.Path(), {}) {}

    // The folders are declared before the services, so they exist when the services are built from
    // their paths and are removed only after both services are gone.
    const TemporaryFolder data;
    const TemporaryFolder user;
    LocalServices first;
    LocalServices second;
};

}  // namespace

TEST(SignIn, AccountsBelongToTheUserAndTheSignedInOneToTheDevice) {
    Devices devices;
    LocalSignIn& first = devices.first.signIn;
    LocalSignIn& second = devices.second.signIn;
    const PlatformAccount account = first.CreateAccount();
    EXPECT_EQ(account.displayName, "Player 1");
    ASSERT_TRUE(first.SignInAs(account.userId));
    // A refused sign-in leaves the earlier one in place, as the check of SignedIn() below
    // confirms.
    EXPECT_FALSE(first.SignInAs("unknown"));

    EXPECT_THAT(second.Accounts(), testing::ElementsAre(account));
    EXPECT_EQ(first.SignedIn(), account);
    EXPECT_EQ(second.SignedIn(), std::nullopt);

    std::vector<SignInResult> results;
    const Action<const SignInResult&> note =
        Action<const SignInResult&>::Unowned([&](const SignInResult& result) { results.push_back(result); });
    first.SignInSilently(note);
    second.SignInSilently(note);
    EXPECT_TRUE(results.empty()) << "the answer comes with a later frame";
    MainThread::RunQueued();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].account, account);
    // With nobody signed in on this device, the silent attempt still answers, with no account and
    // a reason.
    EXPECT_EQ(results[1].account, std::nullopt);
    EXPECT_NE(results[1].failure, "");

    first.SignOut();
    EXPECT_EQ(first.SignedIn(), std::nullopt);
    EXPECT_THAT(second.Accounts(), testing::SizeIs(1));
}

TEST(SignIn, SignsIdentitiesWithAKeyThatOnlyTheUserReads) {
    Devices devices;
    LocalSignIn& signIn = devices.first.signIn;
    std::vector<SignatureResult> results;
    const auto note =
        Action<const SignatureResult&>::Unowned([&](const SignatureResult& result) { results.push_back(result); });
    // This request is made before anyone signs in. Its answer stays without a signature although
    // an account is signed in by the time the queue runs: the moment of the request counts.
    signIn.RequestIdentitySignature(note);
    signIn.SignInAs(signIn.CreateAccount().userId);
    signIn.RequestIdentitySignature(note);
    MainThread::RunQueued();
    ASSERT_EQ(results.size(), 2);
    EXPECT_FALSE(results[0].signature) << "nobody was signed in";

    const IdentitySignature signature = *results[1].signature;
    EXPECT_EQ(signature.playerId, signIn.SignedIn()->userId);
    // The other device's public key verifies the signature, since both devices use the key of the
    // one user folder.
    EXPECT_TRUE(LocalSignIn::Verify(signature, devices.second.signIn.PublicKey()));
    // Each forgery changes a single field of a genuine signature. The last is not even base64 and
    // must give false, not an exception.
    const std::vector<std::function<void(IdentitySignature&)>> forgeries{
        [](IdentitySignature& forged) { forged.playerId += "x"; },
        [](IdentitySignature& forged) { forged.timestamp += 1; },
        [](IdentitySignature& forged) { forged.signature = forged.salt; },
        [](IdentitySignature& forged) { forged.signature = "not base64!"; }};
    for (const auto& forge : forgeries) {
        IdentitySignature forged = signature;
        forge(forged);
        EXPECT_FALSE(LocalSignIn::Verify(forged, signIn.PublicKey()));
    }

    struct stat status{};
    ASSERT_EQ(stat((devices.user.Path() / "platform-key.pem").c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may read and write,
    // group and others may do nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);
}
