#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

class Image;
class LevelPlanetData;
class Text;
class DebugPanelResourcePanel;
enum class ResourceType;

/// A button that moves to one dungeon.
class DebugPanelDungeonButton : public Component {
public:
    void Setup(const LevelPlanetData& dungeon);
    void Teleport();
    void Describe(Fields& fields) override;

private:
    Ref<Text> label;
    std::string levelKey;
};

/// One row of the teleport list: a planet with its dungeons.
class DebugPanelScrollTeleport : public Component {
public:
    void Setup(const Asset<LevelPlanetData>& planet);
    void Teleport();
    void Describe(Fields& fields) override;

private:
    Ref<Image> planetImage;
    Ref<Text> planetDescr;
    std::vector<Ref<DebugPanelDungeonButton>> buttonsExample;
    Ref<SceneObject> dungeonGrid;

    std::string _levelKey;
};

/// One row of the planet-resource list.
class DebugPanelPlanetResource : public Component {
public:
    void Setup(const Asset<LevelPlanetData>& planet);
    /// A row without a planet adds 10 wood; one with a planet does nothing.
    void Press();
    void Describe(Fields& fields) override;

private:
    Ref<Image> planetIcon;
    Ref<Text> planetName;

    std::string _planetKey;
};

/// One resource button of the picker.
class DebugPanelResourceIcon : public Component {
public:
    void Setup(DebugPanelResourcePanel& panel, ResourceType resource);
    void Select();
    void Describe(Fields& fields) override;

private:
    Ref<Image> resourceIcon;

    ResourceType _currentResource{};
    Ref<DebugPanelResourcePanel> _panel;
};

/// The paged resource picker: its icons show one page of resource kinds at a time.
class DebugPanelResourcePanel : public Component {
public:
    void Show();
    void Hide();
    void NextPage();
    void PreviousPage();
    /// Hands the choice to the panel.
    void Select(ResourceType resource);
    int PageNumber() const { return _currentPage; }
    void Describe(Fields& fields) override;

private:
    void ShowPage(int from, int to);
    int Highest() const;

    Ref<Text> currentPage;
    std::vector<Ref<DebugPanelResourceIcon>> resourceIcons;
    std::vector<Ref<SceneObject>> objects;

    int _currentPage = 0;
    int _lastResource = 0;
};
