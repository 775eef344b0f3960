#include "travel/maps/level_map_button.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/level_map/level_map.h"
#include "travel/maps/simple_map/simple_map.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

REGISTER_COMPONENT(LevelMapButton);

void LevelMapButton::Describe(Fields& fields) {
    GameplayButton::Describe(fields);
    fields.Method("OpenLevelMapScreen", &LevelMapButton::OpenLevelMapScreen);
}

void LevelMapButton::Setup(Ref<Level> level) {
    if (Remotes::Config().simpleMapEnabled == 0) return GetObject()->SetActive(false);
    _levelMap = level ? level->Map() : nullptr;
    _simpleMap = level ? level->GetSimpleMap() : nullptr;
    GetObject()->SetActive(LevelMapExists() && LevelMapActive());
}

bool LevelMapButton::LevelMapExists() const {
    return _levelMap || _simpleMap;
}

bool LevelMapButton::LevelMapActive() const {
    if (_simpleMap) return _simpleMap->LevelMapActive();
    return !_levelMap || _levelMap->LevelMapActive();
}

std::optional<GameScreenType> LevelMapButton::MapScreenOf(const Level& level) {
    if (level.GetSimpleMap()) return GameScreenType::SimpleMap;
    if (level.Map()) return GameScreenType::LevelMapScreen;
    return std::nullopt;
}

void LevelMapButton::OpenLevelMapScreen() {
    // While play holds the controls off (a portal's walk-in, a teleport, a death, the camera's swing to a new site) the
    // map stays shut: it pauses the game, which would hold off the end of a walk-in or a death, and its drags, which
    // go through the controls, would go unheard, where its first opening keeps the close button shut until a drag.
    if (!LevelMapExists() || !ControlsManager::I->Enabled()) return;
    OpenScreen();
    GameUI::I->OpenScreen(_simpleMap ? GameScreenType::SimpleMap : GameScreenType::LevelMapScreen);
}
