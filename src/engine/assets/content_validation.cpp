/*
 * Checks content by loading it and collecting what gets logged. `ValidateContent` captures the log
 * while `ValidateAddress` loads each matching address, and `ValidateTree` asks the components of a
 * loaded template for their problems and then runs the rules that `ContentRule` objects
 * registered. `TypesUnusedByContent` reads marks on the registered types, so it tells something
 * useful only after the content has been loaded.
 */
#include "engine/assets/content_validation.h"

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/type_name.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"

namespace {

/// Its documents are read, and checked, by the content builder.
constexpr std::string_view RECIPE_FOLDER = "planets/";

struct Rules {
    std::vector<ContentRule::Check> checks;
};

void ValidateTree(SceneObject& root, const std::string& address, const SourceLocation& location) {
    for (const Ref<Component>& found : root.GetComponentsInChildren<Component>(true)) {
        Component& component = *found;
        std::vector<std::string> problems;
        component.Validate(problems);
        for (const std::string& problem : problems) {
            const std::string place = TypeName(typeid(component)) + " on '" + component.GetObject()->Path() + "'";
            Content::ReportError(location, place + ": " + problem);
        }
    }
    for (const ContentRule::Check check : ProcessWide<Rules>().checks) check(root, address, location);
}

void ValidateAddress(const std::string& address) {
    const DataNode* document = Content::Find(address);
    // An abstract document or a recipe is not loaded here. An address without a document goes on,
    // since an asset may still be found under it.
    if (document && ((*document)["abstract"].Bool() || address.starts_with(RECIPE_FOLDER))) return;
    if (const Template<SceneObject> root = Assets::FindTemplate(address)) {
        ValidateTree(*root, address, document->location);
    } else if (!Assets::Find(address)) {
        Log::Error("Nothing could be loaded from the address '{}'", address);
    }
}

}  // namespace

ContentRule::ContentRule(Check check) {
    // Adds to the same list that `ValidateTree` walks. Static constants in different source files
    // are set up in no fixed order, so a rule must not count on running after another.
    ProcessWide<Rules>().checks.push_back(check);
}

std::vector<std::string> ValidateContent(const std::string& prefix) {
    Log::Capture log;
    for (const std::string& address : Assets::Addresses()) {
        // An empty prefix matches every address.
        if (address.starts_with(prefix)) Guarded(address, [&] { ValidateAddress(address); });
    }
    // A fault in a document is met again by everything that uses it.
    OrderedSet<std::string> errors;
    for (const std::string& error : log.Take()) errors.insert(error);
    return {errors.begin(), errors.end()};
}

std::vector<std::string> TypesUnusedByContent() {
    const std::vector<const RegisteredType*> all = TypeRegistry::All();
    // Instances of the used classes tell which bases they have.
    std::vector<std::unique_ptr<Described>> usedInstances;
    for (const RegisteredType* type : all) {
        if (type->usedByContent) usedInstances.push_back(type->create());
    }
    const auto used = [&](const RegisteredType& type) {
        // A class counts as used when content used it, when its maker was used, or when it is
        // reachable as a base and a used class derives from it. If only `Derived` was used, its
        // instance passes the `isInstance` of `Base`, so `Base` is not listed. `Transform` is
        // never listed.
        if (type.usedByContent || *type.type == typeid(Transform)) return true;
        if (const RegisteredType* maker = type.reach.maker ? TypeRegistry::Find(*type.reach.maker) : nullptr) {
            if (maker->usedByContent) return true;
        }
        return type.reach.asBase && std::ranges::any_of(usedInstances, [&](const std::unique_ptr<Described>& instance) {
                   return type.isInstance(*instance);
               });
    };
    std::vector<std::string> unused;
    for (const RegisteredType* type : all) {
        if (!used(*type)) unused.push_back(type->qualifiedName);
    }
    return unused;
}
