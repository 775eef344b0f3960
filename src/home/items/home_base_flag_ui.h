#pragma once

#include "foundation/processes/process_handle.h"
#include "ui/world/world_ui.h"

class Image;
class RectTransform;
class Text;

/// The name label over the base flag, which widens to a rename button while the player stands by the flag.
class HomeBaseFlagUI : public WorldUI {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Refresh();
    void Expand();
    void Collapse();
    void RenameButton();

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;

private:
    void Animate(float width, float iconAlpha);

    Ref<Text> titleText;
    float renameIconWidth = 120;
    Ref<RectTransform> backgroundImageRect;
    Ref<Image> renameIconImage;

    bool _expanded = false;
    float _width = 0;
    ProcessHandle _animationProcess{"HomeBaseFlagUI/Animation"};
};
