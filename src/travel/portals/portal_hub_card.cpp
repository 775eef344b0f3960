/*
 * Shows one planet as a card with two sides and passes the player's choice to the portal screen.
 * Initialize binds the card to a level key, Setup works out whether it is current and unlocked,
 * and UpdateInfo draws the result. A flip changes the wanted side first and redraws when the
 * animation raises its event, so the sides swap during the movement.
 */
#include "travel/portals/portal_hub_card.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/quests/planet_quest_progress_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "travel/portals/portal_screen.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(PortalHubCard);

namespace {

/// A back side that lists only the planet's resources shows them large, in the room of a description.
constexpr float RESOURCE_ICON_SCALE = 2.2f;

}  // namespace

void PortalHubCard::Describe(Fields& fields) {
    fields("infoPopup", infoPopup);
    fields("selectedContent", selectedContent);
    fields("infoButton", infoButton);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("cardIcon", cardIcon);
    fields("infoIcon", infoIcon);
    fields("background", background);
    fields("titleText", titleText);
    fields("descriptionText", descriptionText);
    fields("infoIconOpenSprite", infoIconOpenSprite);
    fields("infoIconCloseSprite", infoIconCloseSprite);
    fields("cardColorCurrent", cardColorCurrent);
    fields("cardColorDefault", cardColorDefault);
    fields("disabled", disabled);
    fields.Optional("questTracker", questTracker);
    fields.Method("ToggleInfoButton", &PortalHubCard::ToggleInfoButton);
    fields.Method("SelectButton", &PortalHubCard::SelectButton);
}

void PortalHubCard::Validate(std::vector<std::string>& problems) {
    // Without this event the card would turn but never change its contents.
    animator->RequireEvents({"Flipped"}, problems);
}

void PortalHubCard::Initialize(const std::string& key, Ref<PortalScreen> portalHubScreen) {
    _key = key;
    _portalHubScreen = portalHubScreen;
    _levelPlanetData = key.empty() ? nullptr : AssetManager::Assets().GetLevelPlanetData(key);
    // Must be read before any resource icons are shown, since they enlarge the text. An authored
    // size of 20 becomes 44; reading it again after that would lead to 96.8.
    _descriptionFontSize = descriptionText->FontSize();
    // Stays empty if the key has no planet data, while `_key` keeps what was passed.
    if (_levelPlanetData) _levelKey = _levelPlanetData->Id();
    animatorEventHandler->AddCustomEvent("Flipped", {this, &PortalHubCard::UpdateInfo});
}

bool PortalHubCard::IsHome() const {
    return _levelPlanetData && _levelPlanetData->type == PlanetType::Home;
}

// Tells whether the planet can be offered at all. Whether the player has unlocked it is a separate
// question, kept in `_unlocked`.
bool PortalHubCard::Available() const {
    return _levelPlanetData && _levelPlanetData->available && !disabled;
}

// The home planet depends on the level stored in the save, the others on the level before them in
// the sequence. If there is no such level, the text falls back to the "coming soon" message.
std::string PortalHubCard::LockedText() const {
    const std::string before =
        IsHome() ? SaveManager::I->Game()->HomeRocketLevel() : LevelManager::I->GetPreviousLevelId(_key);
    if (before.empty()) return Localize("comingSoon");
    return Localize("completePlanet", AssetManager::Assets().GetPlanetTitle(before));
}

std::string PortalHubCard::Title() const {
    if (!_levelPlanetData) return {};
    if (!IsHome()) return _levelPlanetData->title;
    const std::string& name = SaveManager::I->Home()->PlanetName();
    return name.empty() ? Localize("homePlanet") : name;
}

void PortalHubCard::Setup(const std::string& currentKey) {
    _infoEnabled = false;
    _current = _key == currentKey;
    // Must come before UpdateInfo, which chooses between the planet and the locked look by
    // `_unlocked`.
    SetUnlocked();
    UpdateInfo();
}

void PortalHubCard::SetUnlocked() {
    const auto entity = AssetManager::Repositories().levelRepository->Get(_levelKey);
    // A key without a level entity counts as locked.
    _unlocked = entity && SaveManager::I->Game()->LevelUnlocked(entity->saveId);
}

void PortalHubCard::UpdateInfo() {
    titleText->SetText(Title());
    if (Available() && _unlocked) {
        ShowPlanet();
    } else {
        ShowLocked();
    }
}

// Called only when Available() holds, so the planet data is not null here.
void PortalHubCard::ShowPlanet() {
    background->SetColor(_current ? cardColorCurrent : cardColorDefault);
    background->SetActive(true);
    selectedContent->SetActive(_current);
    Icons::Load(cardIcon, _levelPlanetData->planetIconReference);
    // Prepared even while the front is showing, so that the text can be there when the card is
    // flipped.
    LoadDescription();
    infoButton->SetActive(true);
    ShowSide(_infoEnabled);
}

void PortalHubCard::ShowLocked() {
    background->SetActive(false);
    selectedContent->SetActive(false);
    cardIcon->SetSprite(_portalHubScreen->LockedPlanetIcon());
    infoButton->SetActive(false);
    ShowSide(false);
}

void PortalHubCard::SetupQuestTrackers() {
    // Relies on `_unlocked`, so Setup has to run first.
    if (questTracker && _unlocked && Available()) questTracker->Setup(_levelKey);
}

void PortalHubCard::RefreshQuestTrackersProgress() {
    if (questTracker) questTracker->RefreshTrackers();
}

void PortalHubCard::ReleaseTextures() {
    if (questTracker) questTracker->ReleaseTextures();
}

void PortalHubCard::ShowSide(bool back) {
    // The quests belong to the front, and only to a planet that can be visited.
    if (questTracker) questTracker->GetObject()->SetActive(!back && _unlocked && Available());
    cardIcon->SetActive(!back);
    titleText->SetActive(!back);
    descriptionText->SetActive(back);
    infoIcon->SetSprite(back ? infoIconCloseSprite : infoIconOpenSprite);
}

void PortalHubCard::LoadDescription() {
    if (!_levelPlanetData->description.empty()) {
        descriptionText->SetFontSize(_descriptionFontSize);
        return descriptionText->SetKey(_levelPlanetData->description);
    }
    // The planet's resources in the order their sheets arrive, set once the last has.
    struct Icons {
        std::string text;
        std::size_t awaited = 0;
    };
    // Shared with the callbacks because they can run after this method has returned. Each call has
    // its own count and text.
    const auto icons = std::make_shared<Icons>();
    for (ResourceType type : _levelPlanetData->resources) {
        const auto display = AssetManager::Assets().GetResourceUIData(type);
        // A resource without display data is not counted. Of three resources with one such, two
        // are awaited: the first arrival lowers the count to 1 and returns, the second sets the
        // text.
        if (!display) continue;
        ++icons->awaited;
        const std::string sheet = display->spriteAsset;
        AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset",
                                      {this, [this, icons, sheet](Asset<SpriteAsset>) {
                                           icons->text += Labels::SpriteTag(sheet) + " ";
                                           if (--icons->awaited > 0) return;
                                           // Scales from the authored size, not the present one,
                                           // so repeated redraws do not make the icons grow.
                                           descriptionText->SetFontSize(_descriptionFontSize * RESOURCE_ICON_SCALE);
                                           descriptionText->SetText(icons->text);
                                       }});
    }
}

// Only the flag changes here. The "Flipped" event calls UpdateInfo, which then shows the side that
// the flag asks for.
void PortalHubCard::ToggleInfoButton() {
    _infoEnabled = !_infoEnabled;
    SoundManager::I->QuestCardClick();
    animator->SetTrigger(AnimHash::FLIP);
}

void PortalHubCard::SelectButton() {
    if (!Available() || !_unlocked) {
        GameUI::ClickFeedback();
        // An available but locked planet names what must be completed first; an unavailable one
        // only says that it is coming.
        infoPopup->Show(Available() ? LockedText() : Localize("comingSoon"));
        return;
    }
    // The screen can refuse the choice, and the card then does nothing, not even give click
    // feedback.
    if (!_portalHubScreen->AcceptSelection()) return;
    GameUI::ClickFeedback();
    // The player is already on this planet, so the screen closes instead of loading the level
    // again.
    if (_current) {
        _portalHubScreen->Exit();
    } else {
        _portalHubScreen->Teleport(this);
    }
}
