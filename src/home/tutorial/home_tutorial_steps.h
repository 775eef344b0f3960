#pragma once

#include "engine/core/enum.h"

/// The steps of the home tutorial, in the order that it takes them.
ENUM(HomeTutorialSteps, Initial, ShowBuildButtonArrow, ShowFirstTileArrow, BuildTileFirst, SelectTileSecond,
     BuildTileSecond, ReachTileFlag, LoadFlagDecoration, BuildFlagDecoration, NamePlanet, PrestigeAfterNamePlanet,
     ClaimPortal, OpenPrestigeAfterClaimPortal, Resources, ReachFirstTreeTile, OpenFirstTreeTileBuildTab,
     BuildFirstTreeTile, SelectSecondTreeTile, BuildSecondTreeTile, OpenPrestigeTwo, PrestigeClaimOak,
     PrestigeClaimOakPopup, SelectFirstTreeCategory, LoadFirstTreeResource, BuildFirstTreeResource,
     SelectSecondTreeResourceTile, SelectSecondTreeCategory, LoadSecondTreeResource, BuildSecondTreeResource,
     SelectFirstTreeResourceTileForUpgrade, UpgradeFirstTreeResource, SelectSecondTreeResourceTileForUpgrade,
     UpgradeSecondTreeResource, OpenPrestigeThree, PrestigeClaimTile, PrestigeClaimTilePopup, PrestigeClaimLumberWorker,
     PrestigeClaimLumberWorkerPopup, SelectLumberWorkerTile, BuildLumberWorkerTile, SelectLumberWorkerCategory,
     LoadLumberWorker, BuildLumberWorker, Completed);
