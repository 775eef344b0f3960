#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

/// The class name with its namespaces: "UI::Screens::ShopScreen".
std::string QualifiedTypeName(const std::type_info& type);
/// The class name alone: "ShopScreen".
std::string TypeName(const std::type_info& type);
