#pragma once

#include "ui/core/game_screen.h"

class LevelRecord;
class Portal;
class PortalHubCard;
class Sprite;

/// The planet chooser: a card for each planet of the sequence and one for home. The game is paused behind it.
class PortalScreen : public GameScreen {
public:
    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;

    /// The portal that lets go of the player when he leaves without travelling.
    void SetPortal(Ref<Portal> portal) { _portal = portal; }
    void Show(Ref<Portal> portal);
    void BackButton();
    void Exit();
    void Teleport(Ref<PortalHubCard> target);

    /// True for the first card that asks after each opening.
    bool AcceptSelection() { return !std::exchange(_selected, true); }
    const std::vector<Ref<PortalHubCard>>& PortalHubCards() const { return portalHubCards; }
    const Asset<Sprite>& LockedPlanetIcon() const { return lockedPlanetIcon; }

    void Describe(Fields& fields) override;

private:
    void SetupCards(const std::string& currentKey);
    Routine OpenSequence();

    std::vector<Ref<PortalHubCard>> portalHubCards;
    Ref<PortalHubCard> homePlanetCard;
    Asset<Sprite> lockedPlanetIcon;
    Asset<LevelRecord> homeLevelRecord;  ///< Without it there is no home card.

    Ref<Portal> _portal;
    bool _selected = false;
};
