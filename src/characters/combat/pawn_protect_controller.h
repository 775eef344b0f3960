#pragma once

#include "characters/combat/pawn_protector.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

class Pawn;

namespace Pawns {

/// Keeps a group of characters invincible while at least one protector protects them.
class PawnProtectController : public Component {
public:
    using Protector = Ref<Interfaces::IPawnProtector>;

    bool Protecting() const { return _protecting; }
    bool HasActiveProtectees() const { return !_activeProtectees.empty(); }

    /// Adds the protectors on the authored objects.
    void SetupProtectorObjects();
    void AddProtector(Protector protector);
    /// The character joins once it is initialised.
    void AddProtectee(Ref<Pawn> pawn);
    void RemoveProtectee(Ref<Pawn> pawn);
    void RefreshProtectees();

    void Describe(Fields& fields) override;

    SceneEvent<> OnAddedProtectee;
    SceneEvent<> OnEmptyProtectees;

private:
    Routine AdmitWhenInitialized(Ref<Pawn> pawn);
    void ProtectorStarted(Protector protector);
    void ProtectorStopped(Protector protector);

    std::vector<Ref<SceneObject>> protectorObjects;

    bool _protecting = false;
    std::vector<Protector> _activeProtectors;
    std::vector<Ref<Pawn>> _activeProtectees;
    std::vector<Ref<Pawn>> _waitingProtectees;
};

/// The role of a spawned character in a protect controller.
ENUM(ProtectType, Protector, Protectee);

/// How the characters of a spawner's wave take part in a protection.
struct PawnProtectSettings {
    void Describe(Fields& fields);

    Ref<PawnProtectController> protectController;
    ProtectType spawnedPawnProtectType = ProtectType::Protector;
    bool enabled = false;
};

}  // namespace Pawns
