/*
 * Turns mangled type names into readable ones with the C++ ABI's demangler, falling back to the
 * raw name.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string QualifiedTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    // Searching backwards from the first `<` skips namespaces in template arguments:
    // `A::Box<B::C>` becomes `Box<B::C>`.
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}
