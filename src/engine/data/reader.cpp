#include "engine/data/reader.h"

#include "engine/assets/content.h"

bool Reader::Fail(const DataNode& at, std::string_view message) {
    if (firstError.empty()) firstError = message;
    if (dialect == Dialect::Content) Content::ReportError(at.location, message);
    return false;
}

bool Reader::Expected(const DataNode& at, std::string_view what) {
    constexpr std::size_t LONGEST_QUOTE = 60;
    return Fail(at, "expected " + std::string(what) + ", found " + WriteJson(at).substr(0, LONGEST_QUOTE));
}

SceneEntity* Cloner::Find(Lifetime original) const {
    const auto copy = _copies.find(original.Id());
    return copy != _copies.end() ? copy->second : nullptr;
}
