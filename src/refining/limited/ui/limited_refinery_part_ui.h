#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "refining/limited/limited_refinery_part.h"
#include "shell/config/resource_type.h"
#include "ui/world/world_ui.h"

class Animator;
class CanvasGroup;
class Image;
class RectTransform;
class SpriteAsset;
class Text;
namespace Vornack::Clockwork {
class Satellite;
}

namespace Qivra::World::LimitedRefineries::UI {

class LimitedRefineryPartUIPanel;

/// A label over a part of a limited refinery: its panels, in order, follow the refinery and the player.
class LimitedRefineryPartUI : public WorldUI, public ILimitedRefineryInteractable {
public:
    using WorldUI::Initialize;
    Shared<LimitedRefineryEntity> Entity() const override { return _entity; }
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;
    virtual void OnActivate();

    void Describe(Fields& fields) override;

private:
    std::vector<Ref<LimitedRefineryPartUIPanel>> panels;
    Shared<LimitedRefineryEntity> _entity;
};

class ResourceLimitedRefineryOutputUI : public LimitedRefineryPartUI {};
class ResourceLimitedRefineryProcessorUI : public LimitedRefineryPartUI {};

/// One panel of a label. Its online or offline look follows the server clock.
class LimitedRefineryPartUIPanel : public Component, public ILimitedRefineryInteractable {
public:
    Shared<LimitedRefineryEntity> Entity() const override { return _entity; }
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override {}
    void OnStay() override {}
    void OnExit() override {}
    virtual void OnActivate() {}
    /// For authored events.
    virtual void Toggle(bool visible);

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    virtual void InitializeSatellite();
    virtual void OnSatelliteAvailable();
    virtual void OnSatelliteUnavailable();

    /// "Show" or "Hide" and "Visible", while the animator's object is active.
    static void ToggleAnimation(const Ref<Animator>& animator, bool visible);
    /// "Pop", while the animator shows.
    static void PopTrigger(const Ref<Animator>& animator);
    /// A punch of the text's scale, while the animator shows.
    void PunchPop(const Ref<Animator>& animator, const Ref<Text>& text);
    /// The running batch's bar of a panel that shows one: its fill, and the fill's width at no and at full progress.
    struct BatchBar {
        Ref<RectTransform> fill;
        float minWidth = 0;
        float maxWidth = 400;
    };
    /// Lists the bar as "progressBarFill", "progressBarFillMinWidth" and "progressBarFillMaxWidth".
    static void DescribeBar(Fields& fields, BatchBar& bar);
    /// The width of the bar by the running batch's progress.
    void SetBarWidth(const BatchBar& bar) const;
    /// An amount that the refinery holds or makes, in the shared short form rounded down: "999", "1.2K".
    static std::string AmountText(int amount);
    /// An amount that a recipe asks for, in the same form rounded up: "1.3K".
    static std::string RequiredAmountText(int amount);
    /// The output's amount over its capacity.
    static std::string AmountOverCapacity(const LimitedRefineryEntity& entity);

    Ref<Animator> animator;
    Ref<SceneObject> onlinePanel, offlinePanel;
    float popScale = 0.25f;
    float popDuration = 0.3f;  ///< Seconds of game time.
    Ease popEase = Ease::OutQuad;

    Shared<LimitedRefineryEntity> _entity;
    Ref<Vornack::Clockwork::Satellite> _clock;

private:
    Tween _punch;
};

/// The icon of the product, shown while the player is away.
class ResourceLimitedRefineryInteractionPanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override { ToggleAnimation(animator, false); }
    void OnExit() override { ToggleAnimation(animator, true); }

    void Describe(Fields& fields) override;

private:
    Ref<Image> icon;
};

/// The output waiting over the output's capacity.
class ResourceLimitedRefineryOutputAmountPanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void Refresh();
    void OnAmountChanged(int) { Refresh(); }

    Ref<Text> amountText;
};

/// The input held over its capacity, a note when the output is full, and the running batch's bar.
class ResourceLimitedRefineryProgressPanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnFrame() override;
    void Teardown() override;

private:
    void Refresh();
    void OnAmountChanged(int) { Refresh(); }

    Ref<Text> progressText;
    Ref<SceneObject> maxOutputText;
    BatchBar bar;
};

/// The recipe: the input's amount, a symbol and the output's amount.
class ResourceLimitedRefineryRecipePanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override { ToggleAnimation(animator, true); }
    void OnExit() override { ToggleAnimation(animator, false); }

    void Describe(Fields& fields) override;

private:
    void OnSpriteLoaded();

    Ref<Text> recipeText;
    std::string recipeSpriteName = "Arrow";
    int _awaited = 0;
};

/// The button that opens the upgrade popup.
class ResourceLimitedRefineryUpgradePanel : public LimitedRefineryPartUIPanel {
public:
    void Initialize(Shared<LimitedRefineryEntity> entity) override;
    void OnEnter() override { ToggleAnimation(animator, true); }
    void OnExit() override { ToggleAnimation(animator, false); }
    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }
    void ShowUpgradePopup();
    bool Visible() const { return _visible; }

    void Describe(Fields& fields) override;

private:
    void SetVisibility(bool visible);

    Ref<CanvasGroup> canvasGroup;
    bool shownByDafault = true;
    bool _visible = false;
};

/// The address of a resource's inline icon and the sprite name that its tag uses.
std::string ResourceIconName(ResourceType type);
void LoadResourceIcon(ResourceType type, Action<Asset<SpriteAsset>> onLoaded);

}  // namespace Qivra::World::LimitedRefineries::UI
