#pragma once

#include "engine/scene/component.h"

class Text;

/// The first scene: shows the version while the game scene loads, then gives way to it.
class LoadingScene : public Component {
public:
    static constexpr char ADDRESS[] = "LoadingScene";

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Routine LoadSequence();

    Ref<Text> versionText;
};
