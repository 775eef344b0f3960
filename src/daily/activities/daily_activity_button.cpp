/*
 * Shows the daily activities button as active or disabled and opens the screen from it. Creation
 * hooks RefreshGraphics to both internet events, and teardown unhooks it. The look and the click
 * both depend on whether the manager holds a card with an id, while the connection affects only
 * the look.
 */
#include "daily/activities/daily_activity_button.h"

#include "daily/activities/daily_activity_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(UI::Elements::DailyActivityButton, GameplayButton);

namespace UI::Elements {

void DailyActivityButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields("buttonBackground", buttonBackground);
    fields("noInternet", noInternet);
    fields("activeSprite", activeSprite);
    fields("disabledSpriteSprite", disabledSpriteSprite);
    fields.Method("OpenDailyActivityScreen", &DailyActivityButton::OpenDailyActivityScreen);
}

void DailyActivityButton::OnCreated() {
    GameplayButton::OnCreated();
    EventManager::Events.OnInternetAvailable.Add(this, &DailyActivityButton::RefreshGraphics);
    EventManager::Events.OnInternetUnavailable.Add(this, &DailyActivityButton::RefreshGraphics);
    // Sets the look at once, without waiting for a first change of the connection.
    RefreshGraphics();
}

void DailyActivityButton::Teardown() {
    // The events outlive the button, so its listeners have to go with it.
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetUnavailable.RemoveOwner(this);
}

void DailyActivityButton::RefreshGraphics() {
    const auto manager = DailyActivities::DailyActivityManager::I;
    const bool online = GameManager::I && GameManager::I->InternetIsOn();
    // Needs both no connection and no card: offline with a card still looks active. A missing game
    // manager counts as offline, a missing activity manager as no card.
    const bool disabled = !online && (!manager || manager->StampCardEntity().Id.empty());
    buttonBackground->SetSprite(disabled ? disabledSpriteSprite : activeSprite);
    noInternet->SetActive(disabled);
}

void DailyActivityButton::OpenDailyActivityScreen() {
    OpenScreen();
    const auto manager = DailyActivities::DailyActivityManager::I;
    if (!manager) return;
    // Online or not, the screen needs a card; offline the button shows why there is none.
    if (!manager->StampCardEntity().Id.empty()) {
        GameUI::I->OpenScreen(GameScreenType::DailyActivityScreen);
    }
}

}  // namespace UI::Elements
