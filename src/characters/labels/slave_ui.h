#pragma once

#include "characters/labels/pawn_ui.h"
#include "foundation/utilities/toggling.h"

/// A worker's label, with a marker that shows while the game is offline.
class SlaveUI : public PawnUI {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void OnDeactivated() override;
    void ToggleConnection(bool enable, Toggling how);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> noConnection;

    bool _connected = false;
    ProcessHandle _animationProcess{"SlaveUI/Animation"};
};
