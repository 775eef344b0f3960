/*
 * Loads the current character's portrait for the pause screen, and offers the remotely configured
 * link reward beside a button that swaps the pause screen for the settings.
 */
#include "ui/screens/pause/pause_screen_panels.h"

#include "characters/config/character_data.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "shell/assets/asset_manager.h"
#include "ui/core/game_ui.h"

namespace UI::Screens::PauseScreen {

REGISTER_COMPONENT(PauseScreenAvatar);
REGISTER_COMPONENT(PauseScreenSettingPanel);

void PauseScreenAvatar::Describe(Fields& fields) {
    fields("portrait", portrait);
}

void PauseScreenAvatar::UpdateAvatarIcon() {
    const auto show = [this](Asset<CharacterData> character) {
        // A character that failed to load leaves the earlier portrait in place.
        if (character) portrait->SetSprite(character->characterSprite);
    };
    AssetManager::LoadAsset<CharacterData>(AssetManager::CurrentCharacterAddress(), {this, show}, true);
}

void PauseScreenSettingPanel::Describe(Fields& fields) {
    SocialLinkPanel::Describe(fields);
    fields.Method("OpenSettingScreen", &PauseScreenSettingPanel::OpenSettingScreen);
}

void PauseScreenSettingPanel::Setup() {
    const RemoteReward remote = RemoteReward::Read();
    // Type and amount fall back separately: a remote value with an amount of 50 but no type offers
    // None with 50.
    OfferReward({remote.type.value_or(ResourceType::None), remote.amount.value_or(0)});
}

void PauseScreenSettingPanel::OpenSettingScreen() {
    // The pause screen is closed first, while it is still the current one; after the opening, the
    // same call would concern another screen.
    GameUI::I->CloseCurrentScreen();
    GameUI::I->OpenScreen(GameScreenType::Settings);
}

}  // namespace UI::Screens::PauseScreen
