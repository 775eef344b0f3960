/*
 * Binds each shared animation curve to a data name equal to its member name. The class holds no
 * playback state: users read a curve and time it themselves from its last key. Renaming a member
 * alone leaves the data readable, whereas renaming the string breaks the link to existing data.
 */
#include "shell/config/curve_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(CurveData);

void CurveData::Describe(Fields& fields) {
    fields("rotatingClockwise", rotatingClockwise);
    fields("keyPop", keyPop);
    fields("buttonShow", buttonShow);
    fields("buttonHide", buttonHide);
    fields("buttonPop", buttonPop);
    fields("buttonPulse", buttonPulse);
    fields("sliderValue", sliderValue);
    fields("sliderColor", sliderColor);
    fields("particleVelocity", particleVelocity);
    fields("particleScale", particleScale);
    fields("resourcePop", resourcePop);
    fields("prestigeCrownPop", prestigeCrownPop);
    fields("objectiveIconPop", objectiveIconPop);
    fields("groundTileBuild", groundTileBuild);
    fields("constructionResource", constructionResource);
    // Each axis is a curve of its own, with its own length. If X and Y end at 0.3 and Z at 0.5,
    // the whole motion lasts 0.5 seconds, so code that waits for it must take the longest.
    fields("resourceDefaultHitRotationX", resourceDefaultHitRotationX);
    fields("resourceDefaultHitRotationY", resourceDefaultHitRotationY);
    fields("resourceDefaultHitRotationZ", resourceDefaultHitRotationZ);
    fields("resourceDefaultRegenerateScaleX", resourceDefaultRegenerateScaleX);
    fields("resourceDefaultRegenerateScaleY", resourceDefaultRegenerateScaleY);
    fields("resourceDefaultRegenerateScaleZ", resourceDefaultRegenerateScaleZ);
    fields("resourceWoodHitScale", resourceWoodHitScale);
    fields("resourceWoodHitRotationY", resourceWoodHitRotationY);
    fields("resourceWoodIdleRotationZ", resourceWoodIdleRotationZ);
    fields("resourceWoodRegenerateScaleX", resourceWoodRegenerateScaleX);
    fields("resourceWoodRegenerateScaleY", resourceWoodRegenerateScaleY);
    fields("resourceWoodRegenerateScaleZ", resourceWoodRegenerateScaleZ);
    fields("resourceWoodRegenerateRotationY", resourceWoodRegenerateRotationY);
    fields("rewardGibScaleCurve", rewardGibScaleCurve);
    fields("decorationDestroy", decorationDestroy);
    fields("resourceDelivery", resourceDelivery);
    fields("itemBuild", itemBuild);
    fields("dailyActivityPop", dailyActivityPop);
}
