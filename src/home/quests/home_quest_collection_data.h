#pragma once

#include <vector>

#include "engine/assets/asset.h"

class HomeQuestData;

/// The home planet's quest chain and the five quests of its tutorial.
class HomeQuestCollectionData : public AssetObject {
public:
    /// Builds the effective chain from the remote `homeQuestSequence`, or the configured order when it is blank.
    void ParseRemotes();
    /// The effective chain; the configured one until `ParseRemotes` has run.
    const std::vector<Asset<HomeQuestData>>& HomeQuestDatas() const {
        return _parsed ? _homeQuestDatas : homeQuestDatas;
    }

    const Asset<HomeQuestData>& TutorialBuildTwoTilesQuestData() const { return tutorialBuildTwoTilesQuestData; }
    const Asset<HomeQuestData>& TutorialBuildTwoTreesQuestData() const { return tutorialBuildTwoTreesQuestData; }
    const Asset<HomeQuestData>& TutorialUpgradeTwoTreesQuestData() const { return tutorialUpgradeTwoTreesQuestData; }
    const Asset<HomeQuestData>& TutorialBuildLumberWorkerTileQuestData() const {
        return tutorialBuildLumberWorkerTileQuestData;
    }
    const Asset<HomeQuestData>& TutorialBuildLumberWorkerQuestData() const {
        return tutorialBuildLumberWorkerQuestData;
    }

    void Describe(Fields& fields) override;

private:
    std::vector<Asset<HomeQuestData>> homeQuestDatas;
    Asset<HomeQuestData> tutorialBuildTwoTilesQuestData;
    Asset<HomeQuestData> tutorialBuildTwoTreesQuestData;
    Asset<HomeQuestData> tutorialUpgradeTwoTreesQuestData;
    Asset<HomeQuestData> tutorialBuildLumberWorkerTileQuestData;
    Asset<HomeQuestData> tutorialBuildLumberWorkerQuestData;

    std::vector<Asset<HomeQuestData>> _homeQuestDatas;
    bool _parsed = false;
};
