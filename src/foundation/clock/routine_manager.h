#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

namespace Vornack::Clockwork {

/// Runs routines under text keys. A key stays taken, even after its routine has ended, until it is killed.
class IRoutineManager {
public:
    virtual ~IRoutineManager() = default;

    /// Throws when the key is taken.
    virtual void Run(const std::string& id, Routine routine) = 0;
    virtual bool Exists(const std::string& id) const = 0;
    virtual bool Running(const std::string& id) const = 0;
    virtual void Kill(const std::string& id) = 0;
};

/// Hosts keyed routines on its own object.
class RoutineManager : public Component, public IRoutineManager {
public:
    void Run(const std::string& id, Routine routine) override;
    bool Exists(const std::string& id) const override { return _routines.contains(id); }
    bool Running(const std::string& id) const override { return Exists(id); }
    void Kill(const std::string& id) override;

private:
    std::unordered_map<std::string, RoutineToken> _routines;
};

}  // namespace Vornack::Clockwork
