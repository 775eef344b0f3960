#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class Animator;
class BonusModifierButtonCard;
class BonusModifierCardData;
class BonusModifierEntity;
class Image;
class PopUp;
class Sprite;
class Text;

/// The HUD's booster-wheel button, shown once the unlocking construction is complete; its card shows the wheel's state.
class BonusModifierButton : public Component {
public:
    /// Decides whether the button shows and sets its card up. `force` skips reading the unlocking planet's save.
    void Setup(bool force);
    /// The tap: queues the spin popup when online, no card runs and the cooldown is over.
    void OpenBonusModifierChestSpinPopUp();
    /// Whether the wheel would open now: online, no card running, past the cooldown, and a card can be won.
    static bool WheelReady(std::int64_t now);
    /// Queues the spin popup, set up with `button` once loaded.
    static void QueueSpinPopUp(Ref<BonusModifierButton> button);

    void Describe(Fields& fields) override;

private:
    Ref<BonusModifierButtonCard> cardController;
};

/// The card on the booster button: a face-down stack while a spin is available, the running bonus with its time left,
/// or a card that fills up during the cooldown.
class BonusModifierButtonCard : public Component {
public:
    struct CardData {
        void Describe(Fields& fields);

        Asset<Sprite> cardSprite, iconSprite;
        Color iconColor = Color::WHITE;
    };

    void Setup(Ref<BonusModifierButton> button, bool force);
    /// Hides the button and keeps still, while the unlocking construction is incomplete.
    void Conceal();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnFrame() override;
    void OnDeactivated() override;

    void Listen(bool on);
    void ShowAvailableLook();
    void SetReady();
    void SetOnCooldown();
    void UpdateTimerValue();
    Routine RotateCards();
    void RotateCard();
    void SetupRandomModifierCard();
    void ShowBonusCard(const BonusModifierEntity& card);
    void PopTime();
    void ADActive();
    void ADCompleted();
    /// A rarity from the save or the remote table, as an index of `cardData`; the first entry when out of range.
    const CardData& CardDataOf(int rarity) const;

    Ref<Image> availableCard, availableRandomCard, availableCardIcon;
    Ref<Image> unavailableCard, unavailableCardBackground;
    Ref<Image> activeCard, activeCardIcon;
    Ref<SceneObject> lowerLayer, upperLayer;
    Ref<Text> timer, label, buffPercent;
    Ref<Animator> cardsAnimator;
    std::vector<CardData> cardData;  ///< One per rarity, in value order.

    bool _isAvailable = false;
    bool _isActive = false;
    bool _isGoldenTools = false;  ///< The current card puts nothing on the player.
    bool _isRotated = false;
    bool _adActive = false;
    float _timerValue = 0;  ///< Seconds left of the running bonus.
    Ref<BonusModifierButton> _button;
    ProcessManagement::ProcessHandle _cardRotating{"GameplayScreen/Rotate Cards"};
};
