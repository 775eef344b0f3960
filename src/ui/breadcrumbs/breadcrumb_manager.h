#pragma once

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "ui/breadcrumbs/breadcrumb_system.h"

class BreadCrumbActivator;

/// Owns the game's tree of notification dots, which starts empty in every game scene. Reach it through
/// `BreadcrumbManager::I`; the tree works before `Initialize`.
class BreadcrumbManager : public Component {
public:
    static inline Ref<BreadcrumbManager> I;

    /// Starts watching for the booster wheel's free spin.
    void Initialize();
    void AddActivator(Ref<BreadCrumbActivator> activator);

    void Increment(const std::string& path) { _breadcrumbSystem.Increment(path); }
    void Decrement(const std::string& path) { _breadcrumbSystem.Decrement(path); }
    Vornack::Breadcrumbs::BreadcrumbSystem& GetBreadcrumbSystem() { return _breadcrumbSystem; }

private:
    void OnCreated() override { ClaimInstance(I); }
    void OnDeactivated() override { _freeSpinBoosterWheelMonitoring.Kill(); }
    Routine FreeSpinMonitoring();

    std::vector<Ref<BreadCrumbActivator>> _breadcrumbActivators;
    Vornack::Breadcrumbs::BreadcrumbSystem _breadcrumbSystem;
    ProcessHandle _freeSpinBoosterWheelMonitoring{"BreadcrumbManager/Check BoosterWheel free spin"};
};
