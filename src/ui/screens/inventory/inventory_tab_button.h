#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"

class CustomButton;
class Image;
class InventoryNavigationModule;
class Text;

/// One tab of the inventory. While it is selected it is taller and brighter, and cannot be pressed.
class InventoryTabButton : public UiComponent {
public:
    static constexpr float FadeDuration = 0.1f;

    void Initialize(Ref<InventoryNavigationModule> inventoryNavigationModule, int index);
    void Select(bool animate);
    void Deselect(bool animate);
    void SelectButton();

    void Describe(Fields& fields) override;

private:
    struct Look {
        Color outline, background, icon, title;
        float backgroundHeight = 0;
        float iconY = 0;
        float titleY = 0;
    };

    void OnDeactivated() override;
    Look CurrentLook() const;
    Look TargetLook() const;
    void Show(bool animate);
    void FadeTo(const Look& look);
    void Apply(const Look& look);

    Ref<CustomButton> button;
    Ref<Image> outlineImage;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Text> titleText;
    Color selectedBackgroundColor;
    float selectedBackgroundHeight = 0;
    float selectedIconPosition = 0;
    float selectedTitlePosition = 0;

    int _index = 0;
    Ref<InventoryNavigationModule> _inventoryNavigationModule;
    bool _selected = false;
    Look _initialLook;
    ProcessHandle _fadeProcess{"InventoryTabButton/Fade"};
};
