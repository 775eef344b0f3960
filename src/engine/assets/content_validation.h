#pragma once

#include <string>
#include <vector>

#include "engine/data/data_node.h"

class SceneObject;

/// A further rule of the content check, run on the root of every template and scene. Define one as a static constant
/// and report through `Content::ReportError`.
struct ContentRule {
    using Check = void (*)(SceneObject& root, const std::string& address, const SourceLocation& location);

    explicit ContentRule(Check check);
};

/// Loads every address under a prefix, runs `Component::Validate` and the rules, and gives the errors found.
std::vector<std::string> ValidateContent(const std::string& prefix = {});
/// The registered classes that nothing loaded so far has used.
std::vector<std::string> TypesUnusedByContent();
