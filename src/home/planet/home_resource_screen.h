#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "shell/config/resource_info.h"
#include "ui/core/game_screen.h"

class GridLayout;
class HomeGroundTile;
class HomeLevel;
class HomePlanet;
class Image;
class InfoPopup;
class Level;
class ParticleSystem;
class RectTransform;
class ScrollView;
class SceneObject;
class Slave;
class Text;

/// One resource type on the claim screen: its icon and what the workers brought of it.
class HomeResourceCard : public Component {
public:
    void Setup(ResourceType type, int amount);
    /// Shows the amount times `modifier` and plays the card's particles.
    void SetMultiplier(float modifier);
    int Amount() const { return amount; }

    void Describe(Fields& fields) override;

private:
    Ref<Image> resourceIcon;
    Ref<Text> resourceText;
    Ref<ParticleSystem> multiplierParticles;
    int amount = 0;
};

/// What the home planet's workers have piled up, handed over as it stands or multiplied for a ticket or an
/// advertisement. Opened at the start of play when the piles are full enough, or for one worker's tile.
class HomeResourceScreen : public GameScreen {
public:
    /// The text key of the title over the whole claim.
    static constexpr const char* TITLE = "homeAwayTitle";

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// Fills the screen before it opens; without a tile it lists every worker of the planet.
    void Setup(Ref<::Level> level, Ref<HomeGroundTile> homeGroundTile);
    void CollectButton();
    void WatchAdButton();
    /// The claim: the cards show the multiplier, the goods leave the bases, the player gets them multiplied. A ticket
    /// that pays for the multiplier is taken in the frame that hands the goods over.
    Routine CollectResources(float multiplier, bool payTicket);

    /// The panel's height for this many card rows.
    float PanelHeight(int rows, bool& scrolling) const;
    int ResourceTypeCount() const { return _resourceTypeCount; }

    void Describe(Fields& fields) override;

private:
    void SetupCards();
    void HandOver();
    void ClaimMultiplied(bool payTicket);

    Ref<InfoPopup> watchAdInfoPopup;
    Ref<RectTransform> resourcePanelRect;
    int resourcePanelRowsMax = 5;
    float resourcePanelBaseHeight = 512.5f;
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> scrollContentRect;
    Ref<GridLayout> gridLayoutGroup;
    Ref<SceneObject> watchAdRibbonImage;
    Ref<Text> titleText;
    Ref<Text> resourceText;
    Ref<Text> watchAdTicketText;
    Ref<Text> watchAdPercentText;
    Template<HomeResourceCard> homeResourceCardTemplate;
    std::vector<Ref<HomeResourceCard>> preloadedHomeResourceCards;
    float cardScaleMultiplier = 1.35f;
    float scaleReturnDuration = 0.25f;    ///< Unscaled seconds.
    float delayBetweenNextScale = 0.08f;  ///< Unscaled seconds.
    float delayBeforeScreenClose = 0.5f;  ///< Unscaled seconds.

    Ref<HomeLevel> _homeLevel;
    Ref<HomePlanet> _homePlanet;
    bool _collectButtonPressed = false;
    int _cardCount = 0;
    int _resourceTypeCount = 0;
    int _resourceAmountTotal = 0;
    int _capacityAmountTotal = 0;
    bool _pawnsPaused = false;
    bool _specificTile = false;
    Ref<HomeGroundTile> _currentTile;
    std::vector<Ref<HomeGroundTile>> _slaveTiles;
    std::vector<Ref<HomeResourceCard>> _homeResourceCards;
    OrderedMap<ResourceType, int> _resourcesTotal;
    OrderedMap<Ref<Slave>, std::vector<ResourceInfo>> _resourcesSlave;
};
