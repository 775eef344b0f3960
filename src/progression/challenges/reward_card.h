#pragma once

#include "engine/math/curve.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "shell/config/resource_type.h"

class Image;
class RawImage;
class RectTransform;
class ResourcePanel;
class Sprite;
class Text;
class Texture;

/// One reward of a challenge: a card in the colour of its rarity with its icon and amount, or an empty place that
/// fills a row. It counts up, pops, settles in, shows an effect behind itself when boosted and, as the reward screen
/// closes, flies its resource into the header's counters.
class RewardCard : public UiComponent {
public:
    /// An empty place.
    void Initialize(float transparency);
    void Initialize(Asset<Sprite> background, ResourceType type, float transparency);
    /// A fixed icon, such as prestige's.
    void Initialize(Asset<Sprite> background, Asset<Sprite> icon, float transparency);

    void SetTransparency(float transparency);
    void Toggle(bool show);
    void ToggleEffect(bool show);
    void SetEffectTexture(Asset<Texture> texture);
    void Pop();

    /// Shows the amount once the icon is in place.
    Routine Setup(int amount);
    /// Counts up to the amount over `duration` unscaled seconds.
    void Setup(int amount, float duration, bool pop);
    /// Fades and settles in over `duration` unscaled seconds.
    Routine Appear(float duration);

    /// Puts the header's counter back to what it was before this reward.
    void SetResource();
    /// `animationIndex` is the card's place among those that fly; the first three count into a counter each.
    void PlayResourceFlyAnimation(int hideIndex, int animationIndex);

    ResourceType GetResourceType() const { return _resourceType; }
    int Amount() const { return _amount; }
    bool Loaded() const { return _assetsLoaded; }
    Ref<RectTransform> Rect() const { return rect; }
    Ref<RectTransform> PivotRect() const { return pivotRect; }
    static Ref<ResourcePanel> GetResourcePanel();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDeactivated() override;
    Routine SetupSequence(int amount, float duration, bool pop);
    void ShowAmount(int amount);
    int AmountBeforeReward() const;

    Ref<RectTransform> rect;
    Ref<RectTransform> pivotRect;
    Ref<RawImage> effectImage;
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Text> titleText;
    Curve popCurve;

    Asset<Sprite> _emptyBackground;  ///< The card as authored, which an empty place shows.
    ResourceType _resourceType = ResourceType::None;
    int _amount = 0;
    float _transparency = -1;  ///< None yet, so that the first one is applied.
    bool _assetsLoaded = false;
    int _resourceAmountToShow = 0;

    ProcessHandle _setupProcess{"RewardCard/Setup"};
    ProcessHandle _appearProcess{"RewardCard/Apppear"};
    ProcessHandle _popProcess{"RewardCard/Pop"};
};
