#pragma once

#include <string_view>

namespace Platform {

/// What the store and the other outside services stand on. It has to be initialised before them.
class ServicesCore {
public:
    virtual ~ServicesCore() = default;

    virtual void Initialize(std::string_view environment) = 0;
    virtual bool Initialized() const = 0;
};

ServicesCore& Core();

}  // namespace Platform
