#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "ui/widgets/tab_button.h"

class CustomScrollRect;
class RectTransform;
class Sprite;

namespace UI::Screens::CharacterScreen {

class SkinShopScreen;
class SkinShopTabData;

/// A tab of the skin shop's bar: its title and icon, in an idle and a selected look.
class SkinShopTabButton : public TabButton {
public:
    SkinShopTabButton() : TabButton("SkinShopTabButton/Fade") {}

    void Initialize(Ref<SkinShopScreen> screen);
    void Setup(const Asset<SkinShopTabData>& tab, int index);
    /// The button's press.
    void SelectButton();

    int Index() const { return _index; }

    void Describe(Fields& fields) override;

private:
    Ref<SkinShopScreen> _screen;
    Asset<SkinShopTabData> _tab;
    int _index = 0;
};

/// The skin shop's tab bar: a row of buttons upright and a column sideways, always with the same buttons in the same
/// states. Built anew at every opening; tabs with nothing to show have no button.
class SkinShopNavigationModule : public Component {
public:
    struct NavigationModuleData {
        void Describe(Fields& fields);

        Ref<CustomScrollRect> scrollRect;
        Ref<RectTransform> navigationSelectionRect;
        Ref<RectTransform> tabButtonContentRect;
        std::vector<Ref<SkinShopTabButton>> tabButtons;
    };

    void Initialize(Ref<SkinShopScreen> screen, const std::vector<Asset<SkinShopTabData>>& tabs);
    void Setup();
    /// After the controls switched to the skin shop's: dragging a row never counts as a swipe.
    void SubscribeScrollRectEvents();
    /// In the row of the current orientation.
    Ref<SkinShopTabButton> GetTabButton(int index) const;
    void SelectTabButton(int index);
    void DeselectTabButton(int index, bool animate);
    void UpdateNavigationSelection(int index);

    void Describe(Fields& fields) override;

private:
    void LayOut(const NavigationModuleData& bar, int axis);

    NavigationModuleData portraitNavigationModule;
    NavigationModuleData landscapeNavigationModule;

    std::vector<Asset<SkinShopTabData>> _tabs;
};

}  // namespace UI::Screens::CharacterScreen
