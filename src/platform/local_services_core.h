#pragma once

#include <optional>
#include <string>

#include "platform/services_core.h"

namespace Platform {

/// The local services need no back end, so this is ready as soon as it knows its environment.
class LocalServicesCore final : public ServicesCore {
public:
    void Initialize(std::string_view environment) override { _environment = environment; }
    bool Initialized() const override { return _environment.has_value(); }

    const std::optional<std::string>& Environment() const { return _environment; }

private:
    std::optional<std::string> _environment;
};

}  // namespace Platform
