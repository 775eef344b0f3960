// The local store: how purchases end, and what its ledger holds.

#include "platform/store/local_store.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

// The words with a meaning of their own are tried first. What is left is looked up in NAMES, and
// the index picks from OUTCOMES, so the two lists must keep the same order: "defer" is index 2 in
// both.
void Steer(Session& session, const Line& line) {
    using enum Platform::LocalStore::Outcome;
    Platform::LocalStore& store = session.Services().store;
    const std::string& word = line.Text(0);
    constexpr std::array OUTCOMES{Complete, Cancel, Defer, Fail, Card};
    static constexpr std::initializer_list<std::string_view> NAMES{"complete", "cancel", "defer", "fail", "card"};
    if (word == "settle") {
        store.Settle(line.Choice(1, {"complete", "fail"}) == 0);
    } else if (word == "hold") {
        store.Hold();
    } else if (word == "release") {
        store.Release();
    } else if (word == "unavailable") {
        // The usage shows one optional ARG for all the words, so Command::Accepts lets "store
        // unavailable" through without its ID.
        if (line.ArgumentCount() != 2) throw Failure("usage: store unavailable ID");
        store.SetUnavailable(line.Text(1));
    } else if (word == "init-fail") {
        store.FailNextConnection();
    } else {
        store.SetOutcome(OUTCOMES[line.Choice(0, NAMES)]);
    }
    session.Step();
}

// ReadProbe has already cut off "store.", so "store.owned.gems.small" arrives as
// "owned.gems.small". Only the first dot divides it, which leaves "gems.small" as the ID with its
// own dot.
std::string Probe(Session& session, const std::string& argument) {
    const Platform::LocalStore& store = session.Services().store;
    const std::size_t dot = argument.find('.');
    const std::string what = argument.substr(0, dot);
    const std::string id = dot == std::string::npos ? "" : argument.substr(dot + 1);
    if (what == "owned") return store.Owned(id) ? "true" : "false";
    if (what == "paid") return ToText(store.PaidCount(id));
    if (what == "unfinished") return ToText(store.UnfinishedCount());
    if (what == "deferred") return ToText(store.DeferredCount());
    throw Failure("store probes: owned.ID, paid.ID, unfinished, deferred");
}

const RegisterCommand STORE("store complete|cancel|defer|fail|card|settle|hold|release|unavailable|init-fail [ARG]",
                            Steer);
const RegisterProbe STORE_PROBE("store", Probe);

}  // namespace

}  // namespace Playtest
