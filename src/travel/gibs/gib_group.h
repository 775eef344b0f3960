#pragma once

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/utilities/range.h"

class Gib;

/// A moment in the life of a component. `Manual` and `Destroy` come only when they are asked for.
ENUM(ExecuteOnType, Creation, FirstFrame, Manual, Enable, Disable, Destroy);

/// Breaks an object into its pieces, once.
class GibGroup : public Component {
public:
    /// The three impulses that add up to a piece's throw.
    struct GibForceData {
        void Describe(Fields& fields);

        bool enabled = true;
        RangeF sphericalForcePower{2, 3};
        bool hemiSphericalForce = false;  ///< The random part never points down.
        Vector3 worldForceDirection = Vec3::UP;
        RangeF worldForcePower{2, 3};
        Ref<Transform> pivotalForcePivot;  ///< Pieces fly away from it.
        RangeF pivotalForcePower{2, 3};
    };

    struct GibTorqueData {
        void Describe(Fields& fields);

        bool enabled = true;
        float torqueMultiplier = 0.5f;
    };

    /// Seconds.
    struct GibDissolveData {
        void Describe(Fields& fields);

        RangeF delay{0.2f, 0.5f};
        RangeF duration{0.5f, 1};
    };

    struct GibParentingData {
        NESTED_ENUM(ScaleAdjustmentType, None, Normalized, AverageFromAxes);

        void Describe(Fields& fields);

        bool changeParent = false;
        Ref<Transform> parentTransform;  ///< Pieces become its siblings; without it, roots.
        ScaleAdjustmentType scaleAdjustment = ScaleAdjustmentType::AverageFromAxes;
    };

    void Gibify();
    void Execute(ExecuteOnType type);
    void FindGibs();

    const std::vector<Ref<Gib>>& Gibs() const { return gibs; }
    const GibDissolveData& Dissolve() const { return dissolve; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { Execute(ExecuteOnType::Creation); }
    void OnStarted() override { Execute(ExecuteOnType::FirstFrame); }
    void OnActivated() override { Execute(ExecuteOnType::Enable); }
    void OnDeactivated() override { Execute(ExecuteOnType::Disable); }
    void Reparent(Transform& piece) const;
    Vector3 DrawForce(const Gib& gib) const;
    void Throw(const Gib& gib) const;

    std::vector<Ref<Gib>> gibs;
    ExecuteOnType gibifyOn = ExecuteOnType::Creation;
    GibForceData forces;
    GibTorqueData torque;
    GibDissolveData dissolve;
    GibParentingData parenting;

    bool _gibified = false;
};
