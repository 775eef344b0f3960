// Waiting, testing and printing.

#include "playtest/comparison.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

// In seconds, for an `until` that sets no limit of its own.
constexpr float USUAL_PATIENCE = 30;

// Reads the probe once and fails at once, without running a frame; `until` is the one that waits.
void Expect(Session& session, const Line& line) {
    const std::string found = ReadProbe(session, line.Text(0));
    if (!Holds(found, line.Text(1), line.Text(2))) throw Failure(Format("found \"{0}\"", found));
}

/// What a probe asks about may not exist yet.
std::optional<std::string> TryProbe(Session& session, const std::string& probe) {
    try {
        return ReadProbe(session, probe);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

void Until(Session& session, const Line& line) {
    float patience = USUAL_PATIENCE;
    // The words are PROBE OP VALUE within S, so the number is argument 4. Argument 3 is read only
    // to check the keyword.
    if (line.ArgumentCount() > 3) {
        line.Choice(3, {"within"});
        patience = line.Number(4);
    }
    // A probe that fails counts as not holding yet, and the wait goes on. An unknown operator is
    // thrown by Holds, outside TryProbe, so it ends the wait as soon as the probe has a value.
    const auto holds = [&] {
        const std::optional<std::string> found = TryProbe(session, line.Text(0));
        return found && Holds(*found, line.Text(1), line.Text(2));
    };
    if (!session.RunUntil(holds, patience)) {
        // The probe is read again without the guard of TryProbe. If it still cannot be read, its
        // own failure is what the script reports.
        throw Failure(Format("found \"{0}\" after {1} s", ReadProbe(session, line.Text(0)), patience));
    }
}

const RegisterCommand WAIT("wait S", [](Session& session, const Line& line) { session.Advance(line.Number(0)); });
const RegisterCommand UNTIL("until PROBE OP VALUE [within S]", Until);
const RegisterCommand EXPECT("expect PROBE OP VALUE", Expect);
// The place comes last, so that a run's printed values can be told apart by the line that printed them.
const RegisterCommand PRINT("print PROBE", [](Session& session, const Line& line) {
    fmt::print("{} = {}    ({})\n", line.Text(0), ReadProbe(session, line.Text(0)), line.place);
});
const RegisterProbe LOGGED("logged", [](Session& session, const std::string& text) {
    session.CheckErrors();
    return ToText(session.CountLogged(text));
});

const RegisterProbe ERRORS("errors", [](Session& session, const std::string&) {
    session.CheckErrors();
    return ToText(session.ErrorCount());
});

const RegisterCommand ALLOW_ERROR("allow-error TEXT",
                                  [](Session& session, const Line& line) { session.AllowError(line.Text(0)); });

}  // namespace

}  // namespace Playtest
