// Listening to the named events that an animator's clips raise, as the code that waits for one of them does.

#include <map>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "foundation/animation/animator_events.h"
#include "playtest/nodes.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {
namespace {

/// How often each event was heard, in this process.
std::map<std::string, int, std::less<>> heard;

void Listen(Session& session, const Line& line) {
    const Ref<SceneObject> node = GetNode(line.Text(0));
    const auto events = node->GetComponent<Vornack::Utility::AnimatorEvents>();
    if (!events) throw Failure(Format("'{0}' has no AnimatorEvents", line.Text(0)));
    const std::string name = line.Text(1);
    events->Add(name, {events.Get(), [name] { ++heard[name]; }});
    session.Step();
}

std::string Heard(Session&, const std::string& name) {
    const auto found = heard.find(name);
    return ToText(found == heard.end() ? 0 : found->second);
}

const RegisterCommand LISTEN("listen NODE EVENT", Listen);
const RegisterProbe HEARD("heard", Heard);

}  // namespace
}  // namespace Playtest
