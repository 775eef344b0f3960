#pragma once

#include "engine/scene/component.h"

/// Requests sheets of inline icons as soon as it is created, so that texts find them ready.
class SpriteAssetLoader : public Component {
public:
    void PreLoadSprites();
    void Describe(Fields& fields) override;

private:
    void OnCreated() override { PreLoadSprites(); }

    std::vector<std::string> spriteAssetKeys;
};
