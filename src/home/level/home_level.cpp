#include "home/level/home_level.h"

#include "engine/data/fields.h"
#include "home/items/ground_tile_data.h"
#include "shell/levels/level_manager.h"

REGISTER_COMPONENT(HomeLevel, Level);

Ref<HomeLevel> HomeLevel::Current() {
    return LevelManager::CurrentLevel ? LevelManager::CurrentLevel.As<HomeLevel>() : nullptr;
}

void HomeLevel::Describe(Fields& fields) {
    Level::Describe(fields);
    fields("genericTileData", genericTileData);
}

Routine HomeLevel::Initialize(Shared<LevelData> levelData) {
    // TODO(home): parse the home quest chain and index its quests by kind.
    co_yield Level::Initialize(levelData);
    // TODO(home): initialise the hub rooms, bind the quest listeners to the edit events, count the completed planets
    // and start the quest chain at the end of the start sequence or of the tutorial.
}
