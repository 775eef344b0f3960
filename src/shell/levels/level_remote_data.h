#pragma once

#include <optional>
#include <string>
#include <vector>

class Fields;

/// The level ids in the order of play.
struct LevelSequence {
    void Describe(Fields& fields);

    std::vector<std::string> sequence;
};

/// The remote stages of one construction site.
struct ConstructionStagesRemoteData {
    void Describe(Fields& fields);

    int elementID = 0;
    int initiallyUnlockedStage = 0;
    std::vector<std::string> constructionStages;  ///< Each like "Wood,10;Rock,5".
};

struct LevelConstructionsRemoteData {
    void Describe(Fields& fields);

    std::string key;
    std::vector<ConstructionStagesRemoteData> constructionsRemoteData;
};

/// The remote text `planetConstructionRequirements`.
struct PlanetData {
    void Describe(Fields& fields);

    std::optional<std::vector<LevelConstructionsRemoteData>> planetConstructionRequirements;
};

struct RemoteDisabledGangs {
    void Describe(Fields& fields);

    std::string key;
    std::string disabledGangs;  ///< Gang numbers separated by ";".
};

/// The remote text `remoteDisabledGangs`.
struct DisabledGangData {
    void Describe(Fields& fields);

    std::optional<std::vector<RemoteDisabledGangs>> remoteDisabledGangs;
};

struct LevelPlanetOverrideData {
    void Describe(Fields& fields);

    std::string levelKey;
    std::vector<std::string> connectedLevels;
};

/// The remote text `levelPlanetDataOverrides`.
struct LevelPlanetDataRemote {
    void Describe(Fields& fields);

    std::vector<LevelPlanetOverrideData> data;
};
