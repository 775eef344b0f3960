#pragma once

#include <string>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "shell/config/resource_info.h"

class Image;
class RectTransform;
class Sprite;
class Text;

namespace Qivra::UI::PopUps::GrandPrizePopUps {

/// One reward of an opened chest: a card that flies out of the chest, pops while the boost rolls and doubles its
/// amount when the boost lands on it. Cards come from a pool and may be reused while their animations still run.
class GrandPrizeCard : public Component {
public:
    static constexpr float FlyTime = 0.65f;      ///< Unscaled seconds.
    static constexpr float PopHalfTime = 0.15f;  ///< Unscaled seconds.

    void Setup(int amount);
    void SetupPrestigeReward(int amount);
    void SetupHomeItemReward(const std::string& address, int amount);
    void SetupResourceInfo(const ResourceInfo& resourceInfo);

    /// Each runs on the interface's root, so that it outlives the popup.
    void CardFly(Vector2 start, Vector2 end, float delay);
    void CardPop();
    void HighlightBoostedCard();

    Ref<RectTransform> Rect() const { return rect; }

    void Describe(Fields& fields) override;

private:
    Routine Fly(Vector2 start, Vector2 end, float delay, int serial);
    Routine ScaleChange(Vector3 start, Vector3 end, Curve curve, float duration, int serial);
    Routine Pop(int serial);
    void StopAnimations();

    Ref<RectTransform> rect;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<SceneObject> blueprintIcon;
    Ref<Text> amountLabel;
    Asset<Sprite> prestigeSprite;
    Curve scaleCurve = Curve::Linear();
    Curve flySpeedCurve = Curve::Linear();
    Curve popCurve = Curve::Linear();
    Ref<SceneObject> glowObject;
    Color regularTextColor = Color::WHITE;
    Color boostedTextColor = Color::WHITE;

    int _amount = 0;
    int _scaleSerial = 0;  ///< A newer animation ends the older ones of its kind.
    int _popSerial = 0;
    int _loadSerial = 0;  ///< A late icon of an earlier setup is dropped.
};

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
