/*
 * Sets up a room of the home planet, keeping its index and its level before hiding it.
 */
#include "home/level/home_hub.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "home/level/home_hub_data.h"
#include "home/level/home_level.h"

REGISTER_COMPONENT(HomeHub, LevelElement);

void HomeHub::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Optional("data", data);
    fields("playerSpawnPoint", playerSpawnPoint);
    fields.Inspect("index", _index);
}

void HomeHub::Initialize(int index) {
    // Missing data is only logged: the room still gets its index and is hidden, and lookups by key
    // pass over it.
    if (!data) Log::Error("Home hub's data is missing on {}", GetObject()->Name());
    _index = index;
    _homeLevel = GetLevel().As<::HomeLevel>();
    GetObject()->SetActive(false);
}
