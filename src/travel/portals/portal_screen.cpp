/*
 * Fills the portal hub with planet cards and carries out the choice made there. Initialize binds
 * the cards to the level sequence, Open refreshes them and pauses the game after the transition,
 * and Close lifts the pause. The visit ends either in Exit, which also ends the portal's use, or
 * in Teleport, which changes the level.
 */
#include "travel/portals/portal_screen.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "home/level/home_level.h"
#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "progression/quests/quest_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_record.h"
#include "travel/portals/portal.h"
#include "travel/portals/portal_hub_card.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(PortalScreen);

void PortalScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("portalHubCards", portalHubCards);
    fields("homePlanetCard", homePlanetCard);
    fields("lockedPlanetIcon", lockedPlanetIcon);
    fields.Optional("homeLevelRecord", homeLevelRecord);
    fields.Method("BackButton", &PortalScreen::BackButton);
}

void PortalScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    const auto& sequence = LevelManager::I->GetLevelSequence().sequence;
    for (std::size_t i = 0; i < portalHubCards.size(); ++i) {
        // Cards are matched to levels by position. With eight cards and six levels, the last two
        // get an empty key and show as locked; levels beyond the last card get none.
        portalHubCards[i]->Initialize(i < sequence.size() ? sequence[i] : std::string(), this);
    }
    homePlanetCard->Initialize(homeLevelRecord ? homeLevelRecord->id : std::string(), this);
    homePlanetCard->SetActive(static_cast<bool>(homeLevelRecord));
}

void PortalScreen::Open(bool animate) {
    if (Opened()) return;
    GameScreen::Open(animate);
    // Lets the back button work again after a choice made in an earlier visit.
    _selected = false;
    StartRoutine(OpenSequence());
}

Routine PortalScreen::OpenSequence() {
    SetupCards(LevelManager::CurrentLevelId());
    homePlanetCard->Setup(LevelManager::CurrentLevelId());
    // Comes after the cards' Setup, because the trackers are filled only on cards already known to
    // be unlocked.
    if (Qivra::QuestSystem::QuestManager::I && Qivra::QuestSystem::QuestManager::I->QuestsStarted()) {
        for (const Ref<PortalHubCard>& card : portalHubCards) {
            card->SetupQuestTrackers();
            card->RefreshQuestTrackersProgress();
        }
    }
    co_yield Wait::While([this] { return Toggling(); });
    // The screen may have closed during the wait. Close has then already lifted the pause, and
    // pausing now would leave the game stopped.
    if (Opened()) GameManager::I->Pause();
}

void PortalScreen::SetupCards(const std::string& currentKey) {
    for (const Ref<PortalHubCard>& card : portalHubCards) card->Setup(currentKey);
}

void PortalScreen::Close(bool animate) {
    if (!Opened()) return;
    for (const Ref<PortalHubCard>& card : portalHubCards) card->ReleaseTextures();
    GameScreen::Close(animate);
    GameManager::I->Unpause();
}

void PortalScreen::Show(Ref<Portal> portal) {
    // Set before opening, so that Exit has a portal to release.
    SetPortal(portal);
    _gameUI->OpenScreen(GameScreenType::PortalHub);
}

void PortalScreen::BackButton() {
    if (!Opened() || _selected) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back);
    Exit();
}

void PortalScreen::Exit() {
    _gameUI->OpenScreen(HomePlanet::Editing() ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
    // Gives the controls back. Without a portal there is no use to end.
    if (_portal) _portal->Exit();
}

void PortalScreen::Teleport(Ref<PortalHubCard> target) {
    // Treats the target as the current planet, which moves the highlight to the chosen card before
    // the level changes.
    SetupCards(target->Key());
    if (const Ref<HomeLevel> home = HomeLevel::Current()) home->OnPlanetTravel.Raise(target->GetData());
    SaveManager::I->Game()->ReturnPointValue().active = false;
    Analytics::AnalyticsTracker::TrackTravel(target->LevelKey(), LevelManager::CurrentLevelId());
    GameManager::I->ChangeLevel(target->LevelKey(), -1);
}
