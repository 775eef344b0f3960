#pragma once

#include "engine/assets/asset.h"
#include "engine/math/curve.h"

/// The curves that many small animations share. A curve's last key gives the length in seconds, and its values are
/// the scales or the degrees themselves.
class CurveData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    Curve rotatingClockwise;
    Curve keyPop;
    Curve buttonShow;
    Curve buttonHide;
    Curve buttonPop;
    Curve buttonPulse;
    Curve sliderValue;
    Curve sliderColor;
    Curve particleVelocity;
    Curve particleScale;
    Curve resourcePop;
    Curve prestigeCrownPop;
    Curve objectiveIconPop;
    Curve groundTileBuild;
    Curve constructionResource;
    Curve resourceDefaultHitRotationX;
    Curve resourceDefaultHitRotationY;
    Curve resourceDefaultHitRotationZ;
    Curve resourceDefaultRegenerateScaleX;
    Curve resourceDefaultRegenerateScaleY;
    Curve resourceDefaultRegenerateScaleZ;
    Curve resourceWoodHitScale;
    Curve resourceWoodHitRotationY;
    Curve resourceWoodIdleRotationZ;
    Curve resourceWoodRegenerateScaleX;
    Curve resourceWoodRegenerateScaleY;
    Curve resourceWoodRegenerateScaleZ;
    Curve resourceWoodRegenerateRotationY;
    Curve rewardGibScaleCurve;
    Curve decorationDestroy;
    Curve resourceDelivery;
    Curve itemBuild;
    Curve dailyActivityPop;
};
