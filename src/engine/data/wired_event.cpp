/*
 * Turns texts such as "door.Open(1)" into listeners that an event calls by method name.
 * ReadListener parses an entry, finds the node and the receiver on it, and checks the number of
 * constants before the listener joins the event's list. Raising walks that list in order and
 * passes the constants ahead of the event's own payload. The list sits behind a shared pointer
 * that is null when nothing was read, so code that uses it checks for null first. The codec also
 * writes, copies, saves and loads it.
 */
#include <stdexcept>

#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/data/fields.h"
#include "engine/scene/node_finder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

// One wired call. The constants stay data nodes and go to the method together with `scope`, the
// reader's scope at the time of reading. A null target makes raising skip the listener, but it
// still counts in WiredCount.
struct WiredListener {
    Ref<SceneEntity> target;
    std::string method;
    std::vector<DataNode> constants;
    Ref<SceneObject> scope;
};

namespace {

/// The parts of "node.Class.Method(a, b)".
struct CallText {
    std::string node;
    std::string component;
    std::string method;
    std::vector<DataNode> constants;
};

std::optional<CallText> ParseCall(const DataNode& entry) {
    const std::string& text = entry.Text();
    const std::size_t open = text.find('(');
    // Only the part before the parenthesis is split, so a dot in an argument such as 1.5 does no
    // harm. Without a parenthesis `open` is npos and substr takes the whole text. Two names leave
    // the component empty.
    const std::vector<std::string> names = Split(text.substr(0, open), '.');
    if (names.size() < 2 || names.size() > 3) return std::nullopt;
    CallText call{names.front(), names.size() == 3 ? names[1] : "", Trim(names.back()), {}};
    if (open == std::string::npos) return call;

    if (!text.ends_with(')')) return std::nullopt;
    // The arguments are read as a YAML flow list. In "a.B(1, 2)" the size is 9 and `open` is 3, so
    // 4 characters, "1, 2", are wrapped to "[1, 2]". Empty parentheses become "[]" and give no
    // constants.
    const auto arguments = ParseYaml("[" + text.substr(open + 1, text.size() - open - 2) + "]");
    if (!arguments) return std::nullopt;
    call.constants = arguments->front().Items();
    // The constants were parsed from a snippet with line numbers of its own; the entry's location
    // makes later messages point into the real file.
    for (DataNode& constant : call.constants) constant.location = entry.location;
    return call;
}

// Without a component name the node itself comes first, then its components in their order, and
// the first one with the method wins. With a name, only components of that class are considered.
SceneEntity* FindReceiver(SceneObject& node, const CallText& call) {
    if (call.component.empty() && FindMethod(node, call.method)) return &node;
    for (const auto& owned : node.Components()) {
        Component& component = *owned;
        const bool named = call.component.empty() || TypeName(typeid(component)) == call.component;
        if (named && FindMethod(component, call.method)) return &component;
    }
    return nullptr;
}

/// The nearest node, from the reading one upwards, that has a component of this class.
SceneObject* FindOwnerOf(const Reader& reader, std::string_view className) {
    if (!reader.scope) return nullptr;
    for (Ref<Transform> node = reader.scope->GetTransform(); node; node = node->Parent()) {
        for (const auto& owned : node->GetObject()->Components()) {
            const Component& component = *owned;
            if (TypeName(typeid(component)) == className) return node->GetObject().Get();
        }
    }
    return nullptr;
}

bool ReadListener(std::vector<WiredListener>& listeners, const DataNode& entry, Reader& reader) {
    std::optional<CallText> call = ParseCall(entry);
    if (!call) return reader.Expected(entry, "node.Method(arguments)");
    SceneObject* node = FindNode(reader, call->node);
    // In a two-part text the first name may also be a class: if "Door.Open" finds no node "Door",
    // the nearest owner of a `Door` component is taken. Setting the component then keeps
    // FindReceiver from choosing another one on that node.
    if (!node && call->component.empty()) {
        node = FindOwnerOf(reader, call->node);
        call->component = call->node;
    }
    if (!node) return reader.Fail(entry, Format("unknown node '{0}'", call->node));
    SceneEntity* receiver = FindReceiver(*node, *call);
    if (!receiver) return reader.Fail(entry, Format("the node '{0}' has no method '{1}'", call->node, call->method));
    // Fewer constants than parameters are fine here, because the payload fills the rest at the
    // call.
    if (call->constants.size() > FindMethod(*receiver, call->method)->parameterCount) {
        return reader.Fail(entry, Format("too many arguments for '{0}'", call->method));
    }
    listeners.push_back({receiver, call->method, std::move(call->constants), reader.scope});
    return true;
}

// Constants fill the first parameters and the payload the next ones: with the constant 5 and one
// payload value, a method of two parameters gets 5 and then that value. Only too few arguments
// throw; surplus ones are passed along.
void Call(const WiredListener& listener, std::initializer_list<EventPayload> payload) {
    const DescribedMethod method = FindMethod(*listener.target, listener.method).value();
    std::vector<MethodArgument> arguments;
    for (const DataNode& constant : listener.constants) arguments.push_back({constant, listener.scope});
    for (const EventPayload& value : payload) arguments.push_back({{}, listener.scope, value});
    if (arguments.size() < method.parameterCount)
        throw std::invalid_argument("Too few arguments for " + listener.method);
    method.call(*listener.target, arguments);
}

}  // namespace

std::vector<WiredEvent::Target> WiredEvent::WiredTargets() const {
    std::vector<Target> targets;
    if (!_wired) return targets;
    for (const WiredListener& listener : *_wired) {
        targets.push_back({listener.target ? listener.target->GetObject() : nullptr, listener.method});
    }
    return targets;
}

int WiredEvent::WiredCount() const {
    return _wired ? static_cast<int>(_wired->size()) : 0;
}

// `listeners` must not be null.
void WiredEvent::RaiseWired(const WiredList& listeners, std::initializer_list<EventPayload> payload) {
    for (const WiredListener& listener : *listeners) {
        if (listener.target) Call(listener, payload);
    }
}

bool WiredEventCodec::Read(WiredEvent& event, const DataNode& node, Reader& reader) {
    std::vector<WiredListener> listeners;
    // A single entry may stand without a list around it. An entry that can't be resolved is left
    // out, and the others are still kept.
    if (!node.IsList() && !node.IsNull()) ReadListener(listeners, node, reader);
    for (const DataNode& entry : node.Items()) ReadListener(listeners, entry, reader);
    event._wired = listeners.empty() ? nullptr : std::make_shared<std::vector<WiredListener>>(std::move(listeners));
    return true;
}

DataNode WiredEventCodec::Write(const WiredEvent& event) {
    DataNode node = DataNode::List();
    for (const auto& [object, method] : event.WiredTargets()) {
        if (object) node.Append(object->Name() + "." + method);
    }
    return node;
}

void WiredEventCodec::Copy(WiredEvent& to, const WiredEvent& from, const Cloner& cloner) {
    to._wired = nullptr;
    if (!from._wired) return;
    // The vector must be a new one: redirecting the references in the shared one would also change
    // the listeners of `from`.
    auto listeners = std::make_shared<std::vector<WiredListener>>(*from._wired);
    for (WiredListener& listener : *listeners) {
        FieldCodec<Ref<SceneEntity>>::Copy(listener.target, listener.target, cloner);
        FieldCodec<Ref<SceneObject>>::Copy(listener.scope, listener.scope, cloner);
    }
    to._wired = std::move(listeners);
}

void WiredEventCodec::Save(const WiredEvent& event, TemplateWriter& out) {
    // One more than the listeners, so that no list and an empty one stay apart as a copy keeps them.
    out.Count(event._wired ? event._wired->size() + 1 : 0);
    if (!event._wired) return;
    for (const WiredListener& listener : *event._wired) {
        out.TreeEntity(listener.target.GetLifetime());
        out.Text(listener.method);
        out.Count(listener.constants.size());
        for (const DataNode& constant : listener.constants) out.Node(constant);
        out.TreeEntity(listener.scope.GetLifetime());
    }
}

void WiredEventCodec::Load(WiredEvent& event, TemplateReader& in) {
    event._wired = nullptr;
    std::uint64_t count = 0;
    if (!in.Items(count) || count == 0) return;
    // Undoes the offset of Save: 0 leaves the event without a list, 1 gives an empty list and 3
    // gives two listeners. The fields must be read in the order in which Save puts them out.
    auto listeners = std::make_shared<std::vector<WiredListener>>(count - 1);
    for (WiredListener& listener : *listeners) {
        listener.target = in.TreeEntity();
        in.Text(listener.method);
        std::uint64_t constants = 0;
        if (in.Items(constants)) listener.constants.resize(constants);
        for (DataNode& constant : listener.constants) in.Node(constant);
        SceneEntity* scope = in.TreeEntity();
        listener.scope = EntityAs<SceneObject>(scope);
        // A null scope is accepted; only an entity that is not a SceneObject is an error.
        if (scope && !listener.scope) in.Fail("a listener's scope that is no node");
    }
    event._wired = std::move(listeners);
}
