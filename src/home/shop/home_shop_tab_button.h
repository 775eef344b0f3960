#pragma once

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "ui/widgets/tab_button.h"

class Graphic;
class HomeShopScreen;
class HomeShopTabData;
class RectTransform;

/// The home shop's button of one tab: taller, brighter and not pressable while its tab is selected. Its selected
/// title stands at a height of its own in each orientation.
class HomeShopTabButton : public TabButton {
public:
    HomeShopTabButton() : TabButton("HomeShopTabButton/Fade") {}

    void Setup(Ref<HomeShopScreen> homeShopScreen, Asset<HomeShopTabData> data, int index);
    void UpdateScreenOrientationValues(Screen::Orientation orientation);
    /// The button's action.
    void SelectButton();

    Ref<RectTransform> Rect() const { return GetRectTransform(); }

    void Describe(Fields& fields) override;

private:
    float selectedTitlePositionPortrait = 0;
    float selectedTitlePositionLandscape = 0;

    int index = 0;
    Asset<HomeShopTabData> data;
    Ref<HomeShopScreen> homeShopScreen;
};

/// A graphic of the home shop that takes its premium colour while the premium tab is selected.
class HomeShopColorChangeListener : public Component {
public:
    static constexpr float TransitionDuration = 0.25f;  ///< Unscaled seconds.

    void Initialize();
    void ChangeColor(bool useGeneric, bool animate);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnActivated() override;
    Routine Fade(Color target);

    Color colorGeneric{1, 1, 1, 1};
    Color colorPremium{1, 1, 1, 1};

    Ref<Graphic> graphic;
    bool _registered = false;
    RoutineToken _colorRoutine;
};
