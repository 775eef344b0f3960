#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/color.h"
#include "refining/limited/limited_refinery_levels.h"
#include "ui/popups/pop_up.h"

class Image;
class InfoPopup;
class Text;

namespace Qivra::World::LimitedRefineries {
class LimitedRefineryEntity;
}

namespace Qivra::World::LimitedRefineries::UI {

struct FadableImage {
    void Describe(Fields& fields);

    Ref<Image> fadableImage;
    Color baseColor = Color(1, 1, 1, 1);
};

struct FadableText {
    void Describe(Fields& fields);

    Ref<Text> fadableText;
    Color baseColor = Color(1, 1, 1, 1);
};

class RefineryTutorial;

/// Raises a limited refinery by one level for the next level's price, unless a construction still gates it.
class LimitedRefineryUpgradePopUp : public PopUp {
public:
    void Initialize(Shared<LimitedRefineryEntity> refineryEntity) { _currentRefineryEntity = refineryEntity; }
    using PopUp::Initialize;
    void Open(bool onTop, int orderInLayer) override;

    void UpgradeButton();
    void BackButton();
    bool CouldBeUpgraded() const { return _couldBeUpgraded; }
    bool IsMax() const { return _isMax; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;
    void Teardown() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnClockLost() { Close(); }
    void SetupUpgradePosibility();
    /// Whether the construction that gates the next level is completed in the current planet level.
    bool GetUnlockedBiomes() const;
    void ShowCloseButtons();
    void SetupSpriteIconsAndLabels();
    void SetupLevelLabels();
    void ShowState();
    void SetFaded(bool faded);
    void PopAnimation(const std::vector<Ref<Transform>>& rectObjects, float startScale, float endScale,
                      float waitDelay);
    bool CanBuy() const { return !_isMax && _couldBeUpgraded && !_notEnoughCurrency; }

    Ref<Image> resourceIcon;
    Ref<Text> title, inputLabel, outputLabel, currentLevelLabel, nextLevelLabel, priceButtonLabel, unlockAreaLabel;
    Ref<Text> centredAmountLabel, centredLevelLabel;
    Ref<SceneObject> currentLevelBackground, nextLevelBackground, centredLevelBackground;
    Ref<SceneObject> availableButtonBackground, unavailableButtonBackground, increseLabel, unlockAreaObject;
    Ref<SceneObject> arrowsImage, unlockImage;
    std::vector<FadableImage> fadableImages;
    std::vector<FadableText> fadableTexts;
    Ref<InfoPopup> infoPopup;
    Ref<RefineryTutorial> tutorial;
    std::vector<Ref<SceneObject>> closeButtons;  ///< Shown while the back button would close the popup.

    Shared<LimitedRefineryEntity> _currentRefineryEntity;
    Levels::LimitedRefineryLevel _nextLevel;
    int _currentLevel = 0;
    bool _couldBeUpgraded = false;
    bool _notEnoughCurrency = true;
    bool _isMax = false;
    bool _justOpenned = true;
    bool _subscribed = false;
    std::vector<Tween> _displayPops;  ///< The shrink and pops of the level display now running.
};

}  // namespace Qivra::World::LimitedRefineries::UI
