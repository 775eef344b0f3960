/*
 * Names the keys under which the remote level tables are read into their structs, many of them
 * only a letter or two long. A member can be renamed alone, but these texts have to match the
 * remote data.
 */
#include "shell/levels/level_remote_data.h"

#include "engine/data/fields.h"

void LevelSequence::Describe(Fields& fields) {
    fields("sequence", sequence);
}

void ConstructionStagesRemoteData::Describe(Fields& fields) {
    fields("i", elementID);
    fields("u", initiallyUnlockedStage);
    fields("s", constructionStages);
}

void LevelConstructionsRemoteData::Describe(Fields& fields) {
    fields("k", key);
    fields("d", constructionsRemoteData);
}

// The optional member lets LevelManager tell an absent table from an empty one: absent keeps the
// table it has, empty clears it.
void PlanetData::Describe(Fields& fields) {
    fields("planetConstructionRequirements", planetConstructionRequirements);
}

void RemoteDisabledGangs::Describe(Fields& fields) {
    fields("k", key);
    fields("g", disabledGangs);
}

void DisabledGangData::Describe(Fields& fields) {
    fields("remoteDisabledGangs", remoteDisabledGangs);
}

void LevelPlanetOverrideData::Describe(Fields& fields) {
    fields("l", levelKey);
    fields("cl", connectedLevels);
}

void LevelPlanetDataRemote::Describe(Fields& fields) {
    fields("d", data);
}
