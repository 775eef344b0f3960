#pragma once

#include <array>

#include "home/editor/home_editor_tab.h"

class CustomButton;
class GroundTileData;
class HomeEditorCategoryTab;
class Image;
class RectTransform;
class Text;

/// Build mode with nothing selected: the way to the blueprint shop and to destroy mode.
class HomeEditorMainTab : public HomeEditorTab {
public:
    void Setup(bool fromShop) override;
    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> shopButton;
    Ref<SceneObject> destroyButton;
};

/// Destroy mode, which says how much of a price comes back.
class HomeEditorDestroyTab : public HomeEditorTab {
public:
    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Describe(Fields& fields) override;

private:
    Ref<Text> descriptionLabel;
};

/// One kind of content that an empty built hexagon can take.
class HomeEditorCategoryTabCard : public Component {
public:
    void Initialize(Ref<HomeEditorScreen> screen, Ref<HomeEditorCategoryTab> tab);
    void SelectButton();
    Ref<CustomButton> Button() const { return button; }
    Ref<RectTransform> Rect() const { return rect; }

    void Describe(Fields& fields) override;

private:
    Asset<GroundTileData> data;
    Ref<RectTransform> rect;
    Ref<CustomButton> button;
    Ref<Image> tileIconImage;
    Ref<Text> titleText;

    Ref<HomeEditorScreen> _homeEditorScreen;
    Ref<HomeEditorCategoryTab> _homeEditorCategoryTab;
};

/// The choice of content for an empty built hexagon: decoration, resource, worker or refinery.
class HomeEditorCategoryTab : public HomeEditorTab {
public:
    void Initialize(Ref<HomeEditorScreen> screen) override;
    void Open(TabOpening how, Action<> callback) override;
    void Setup(bool fromShop) override;
    /// Leaves only the resource card, or only the worker card, to be pressed.
    void SetResourceTutorial();
    void SetSlaveTutorial();
    const std::vector<Ref<HomeEditorCategoryTabCard>>& Cards() const { return cards; }

    void Describe(Fields& fields) override;

private:
    void EnableOnly(int card);

    std::vector<Ref<HomeEditorCategoryTabCard>> cards;  ///< Decoration, resource, worker and refinery.
    bool _tutorial = false;
};
