#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class CustomButton;
class Graphic;
class HomeShopScreen;
class HomeShopTabData;
class Image;
class RectTransform;
class Text;

/// The home shop's button of one tab: taller, brighter and not pressable while its tab is selected.
class HomeShopTabButton : public Component {
public:
    static constexpr float FADE_DURATION = 0.1f;  ///< Unscaled seconds.

    void Setup(Ref<HomeShopScreen> homeShopScreen, Asset<HomeShopTabData> data, int index);
    void Select(bool animate);
    void Deselect(bool animate);
    void UpdateScreenOrientationValues(Screen::Orientation orientation);
    /// The button's action.
    void SelectButton();

    Ref<RectTransform> Rect() const { return rect; }
    bool Selected() const { return selected; }

    void Describe(Fields& fields) override;

private:
    struct Look {
        Color outline, background, icon, title;
        float backgroundHeight = 0;
        float iconY = 0;
        float titleY = 0;
    };

    void OnDeactivated() override;
    Look SelectedLook() const;
    void Show(const Look& look, bool animate);
    void StopProcesses();

    bool customColorAnimation = false;  ///< Only moves and resizes: no recolouring, no disabling.
    Ref<RectTransform> rect;
    Ref<CustomButton> button;
    Ref<Image> outlineImage;
    Ref<RectTransform> backgroundRect;
    Ref<Image> backgroundImage;
    Color selectedBackgroundColor;
    float selectedBackgroundHeight = 0;
    Ref<RectTransform> iconRect;
    Ref<Image> iconImage;
    float selectedIconPosition = 0;
    Ref<RectTransform> titleRect;
    Ref<Text> titleText;
    float selectedTitlePositionPortrait = 0;
    float selectedTitlePositionLandscape = 0;

    int index = 0;
    Asset<HomeShopTabData> data;
    Ref<HomeShopScreen> homeShopScreen;
    bool selected = false;
    Look _initialLook;
    float _selectedTitlePosition = 0;
    ProcessHandle _outlineProcess{"HomeShopTabButton/Outline"};
    ProcessHandle _backgroundProcess{"HomeShopTabButton/Background"};
    ProcessHandle _iconProcess{"HomeShopTabButton/Icon"};
    ProcessHandle _titleProcess{"HomeShopTabButton/Title"};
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
