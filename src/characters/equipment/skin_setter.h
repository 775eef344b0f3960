#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class CharacterData;

/// Gives the player one character when a wired event calls `SetSkin`.
class SkinSetter : public Component {
public:
    void SetSkin();
    void Describe(Fields& fields) override;

private:
    Asset<CharacterData> characterData;
};
