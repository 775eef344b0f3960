#include "engine/data/fields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace {

/// Hands each field to a function.
template <class Function>
class EachField final : public Fields {
public:
    explicit EachField(Function function) : _function(std::move(function)) {}

private:
    void Visit(const Field& field) override { _function(field); }

    Function _function;
};

/// The pass of `CopyRecord` over one side: each field, and each record of values that is taken whole, in order.
template <class Function, class WholeFunction>
class EachFieldOrValues final : public Fields {
public:
    EachFieldOrValues(Function function, WholeFunction whole)
        : _function(std::move(function)), _whole(std::move(whole)) {}

private:
    void Visit(const Field& field) override { _function(field); }
    bool TakeValues(void* values, void (*assign)(void* to, const void* from)) override {
        _whole(values, assign);
        return true;
    }

    Function _function;
    WholeFunction _whole;
};

template <class Function>
void VisitFields(RecordView record, Function function) {
    EachField visitor(std::move(function));
    record.describe(record.object, visitor);
}

/// The thread that ran the program's static initialisation, the main thread.
const std::thread::id FIRST_THREAD = std::this_thread::get_id();

/// The originals' places of `CopyRecord`, one stack for each thread. The main thread's is a plain static: the first
/// use of a thread-local one with a destructor registers that destructor under the dynamic loader's lock, which the
/// window's thread holds for tens of milliseconds as it loads the device's libraries at the start, where the game's
/// first frame clones its first scene.
std::vector<const void*>& OriginalsStack() {
    static std::vector<const void*> first;
    if (std::this_thread::get_id() == FIRST_THREAD) return first;
    thread_local std::vector<const void*> others;
    return others;
}

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}

    std::optional<DescribedMethod> found;

private:
    bool WantsMethod(std::string_view name) const override { return name == _name; }
    void TakeMethod(DescribedMethod method) override { found = std::move(method); }

    std::string_view _name;
};

const DataNode* FindValue(const DataNode& map, std::string_view key, Dialect dialect) {
    if (const DataNode* exact = map.Find(key); exact || dialect != Dialect::GeneralJson) return exact;
    for (const auto& [name, value] : map.Entries()) {
        if (EqualsIgnoreCase(name, key)) return &value;
    }
    return nullptr;
}

void BindOmitted(const Field& field, const DataNode& node, Reader& reader) {
    const bool required = field.use == Field::Use::Required;
    if (field.type->bind(field.address, field.name, required, reader) || !required) return;
    const std::string place = reader.scope ? " on '" + reader.scope->Path() + "'" : "";
    reader.Fail(node, Format("the required field '{0}' ({1}) is unbound{2}", field.name,
                             QualifiedTypeName(field.type->type), place));
}

void ReportUnknownKeys(RecordView record, const DataNode& node, Reader& reader) {
    std::vector<std::string_view> names;
    for (const Field& field : ListFields(record)) {
        if (field.use != Field::Use::InspectOnly) names.push_back(field.name);
    }
    for (const auto& [key, value] : node.Entries()) {
        if (std::ranges::find(names, key) != names.end()) continue;
        reader.Fail(value.location.file ? value : node,
                    Format("unknown field '{0}' (there are: {1})", key, Join(", ", names)));
    }
}

std::string NumberText(double number) {
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
    return number == std::floor(number) && std::abs(number) < 1e15 ? Format("{0}", static_cast<long long>(number))
                                                                   : Format("{0}", number);
}

/// Holds a number that was just read within its declared range. Content outside is a fault with its place; a stored
/// or remote value is brought back within (or to what the field held before) with one log line, and play goes on.
void HoldWithinRange(const Field& field, double before, const DataNode& value, Reader& reader) {
    const double number = field.type->number(field.address);
    const FieldRange& range = *field.range;
    if (range.Holds(number)) return;
    const double held = range.orDefault && range.Holds(before) ? before : std::clamp(number, range.least, range.most);
    field.type->setNumber(field.address, held);
    const std::string fault = Format("'{0}' is {1}, outside {2} to {3}", field.name, NumberText(number),
                                     NumberText(range.least), NumberText(range.most));
    if (reader.dialect == Dialect::Content) {
        reader.Fail(value, fault);
    } else {
        Log::Warning("{0}; {1} is used", fault, NumberText(held));
    }
}

}  // namespace

bool ReadRecord(RecordView record, const DataNode& node, Reader& reader) {
    if (!node.IsMap() && !node.IsNull()) return reader.Expected(node, "a map of fields");
    const bool content = reader.dialect == Dialect::Content;
    std::size_t keysRead = 0;
    VisitFields(record, [&](const Field& field) {
        if (field.use == Field::Use::InspectOnly) return;
        if (const DataNode* value = FindValue(node, field.name, reader.dialect)) {
            ++keysRead;
            const bool ranged = field.range && field.type->number;
            const double before = ranged ? field.type->number(field.address) : 0;
            field.type->read(field.address, *value, reader);
            if (ranged) HoldWithinRange(field, before, *value, reader);
        } else if (content) {
            BindOmitted(field, node, reader);
        }
    });
    if (content && keysRead < node.Entries().size()) ReportUnknownKeys(record, node, reader);
    return true;
}

DataNode WriteRecord(RecordView record) {
    // Room for the fields of most records, which saves the moves of the entries as the list grows.
    constexpr std::size_t USUAL_FIELDS = 8;
    DataNode node = DataNode::Map();
    node.Entries().reserve(USUAL_FIELDS);
    VisitFields(record, [&](const Field& field) {
        if (field.use == Field::Use::InspectOnly) return;
        const bool retired = field.life == Field::Life::Retired;
        node.Entries().push_back({std::string(field.name), retired ? field.type->writeDefault() : field.Write()});
    });
    return node;
}

void TapeRecord(RecordView record, DataTape& tape) {
    tape.BeginMap();
    VisitFields(record, [&](const Field& field) {
        if (field.use == Field::Use::InspectOnly) return;
        tape.Key(field.name);
        if (field.life == Field::Life::Retired) {
            tape.Node(field.type->writeDefault());
        } else {
            field.type->tape(field.address, tape);
        }
    });
    tape.EndMap();
}

void CopyRecord(RecordView to, RecordView from, const Cloner& cloner) {
    // The originals' places, one stack for the records copied within records: a clone of a level copies tens of
    // thousands, and a list of each one's fields would be made and freed for each.
    std::vector<const void*>& originals = OriginalsStack();
    const std::size_t first = originals.size();
    // Taken off again however the copy ends, also when the original's own description throws.
    struct Unwind {
        std::vector<const void*>& originals;
        std::size_t first;
        ~Unwind() { originals.resize(first); }
    } unwind{originals, first};
    // A record of values listed whole is one place, assigned at once, where its fields would be tens of visits.
    const auto note = [&](const void* address, auto&&...) { originals.push_back(address); };
    EachFieldOrValues noting([&](const Field& field) { note(field.address); }, note);
    from.describe(from.object, noting);
    const std::size_t end = originals.size();
    std::size_t index = first;
    const auto next = [&] {
        if (index == end) throw std::out_of_range("a record lists more fields than its original");
        return originals[index++];
    };
    EachFieldOrValues copying(
        [&](const Field& field) {
            const void* original = next();
            if (field.use != Field::Use::InspectOnly) field.type->copy(field.address, original, cloner);
        },
        [&](void* values, void (*assign)(void* to, const void* from)) { assign(values, next()); });
    to.describe(to.object, copying);
}

void SaveRecord(RecordView record, TemplateWriter& out) {
    VisitFields(record, [&](const Field& field) {
        if (field.use != Field::Use::InspectOnly) field.type->save(field.address, out);
    });
}

void LoadRecord(RecordView record, TemplateReader& in) {
    VisitFields(record, [&](const Field& field) {
        if (field.use != Field::Use::InspectOnly) field.type->load(field.address, in);
    });
}

std::vector<Field> ListFields(RecordView record) {
    std::vector<Field> fields;
    fields.reserve(16);
    VisitFields(record, [&](const Field& field) { fields.push_back(field); });
    return fields;
}

std::optional<Field> FindField(RecordView record, std::string_view name) {
    std::optional<Field> found;
    VisitFields(record, [&](const Field& field) {
        if (field.name == name) found = field;
    });
    return found;
}

std::optional<DescribedMethod> FindMethod(Described& target, std::string_view name) {
    MethodFinder finder(name);
    if (dynamic_cast<Component*>(&target)) finder.Method("SetEnabled", &Component::SetEnabled);
    target.Describe(finder);
    return std::move(finder.found);
}

bool CallMethodOn(SceneEntity& target, std::string_view name, std::span<const DataNode> arguments) {
    const std::optional<DescribedMethod> method = FindMethod(target, name);
    if (!method) return false;
    if (arguments.size() < method->parameterCount) {
        throw std::invalid_argument(Format("{0} needs {1} arguments", name, method->parameterCount));
    }
    std::vector<MethodArgument> given;
    for (const DataNode& argument : arguments) given.push_back({argument, target.GetObject()});
    method->call(target, given);
    return true;
}

bool CallMethod(SceneObject& object, std::string_view name, std::span<const DataNode> arguments) {
    bool called = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (component && CallMethodOn(*component, name, arguments)) called = true;
    }
    return called || CallMethodOn(object, name, arguments);
}

void MethodArgument::ThrowMismatch(const std::type_info& wanted) const {
    const std::string given = payload.type ? QualifiedTypeName(*payload.type) : WriteJson(constant);
    throw std::invalid_argument("A method that takes " + QualifiedTypeName(wanted) + " was given " + given);
}
