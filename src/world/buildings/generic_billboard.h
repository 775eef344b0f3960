#pragma once

#include "engine/scene/component.h"

namespace World {

/// Keeps its object turned like the world camera.
class GenericBillboard : public Component {
private:
    void OnLateFrame() override;
};

}  // namespace World
