#pragma once

#include <vector>

#include "progression/quests/quest_card.h"
#include "ui/core/game_screen.h"

class CustomButton;
class Image;
class RectTransform;
class Sprite;
class Text;

namespace Qivra::UI::Screens::QuestScreen {

class GrandPrizeUIElement;
class QuestInfo;

/// The three quests as cards, the selected one's details, the quest chest, the time until new quests and the
/// redraw buttons.
class QuestScreen : public GameScreen {
public:
    static constexpr float RerollPositionXUnclaimed = -655;
    static constexpr float RerollPositionXClaimed = -535;
    static constexpr float RerollPositionXUnclaimedLandscape = -398;
    static constexpr float RerollPositionXClaimedLandscape = -289;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;
    void OnUpdate() override;

    void AdRerollButtonPressed();
    void TicketRerollButtonPressed();
    void VipRerollButtonPressed();
    void CloseButton();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    void SetupCards();
    void SetupCard(int index);
    Routine OpenCards(float delay);
    Routine CloseAndOpen();
    void Reroll();
    void RerollSequence();
    void SetRerollButton();
    void RefreshButtonAvailability();
    void UpdateRerollButton();
    void OnQuestClaimed(int index);
    void LoadAdventurer();
    void DressAdventurer();
    void Select(int index);
    void Deselect();

    float openAfterTime = 0.65f;  ///< Unscaled seconds.
    Ref<GrandPrizeUIElement> grandPrizeElement;
    Ref<QuestInfo> questInfo;
    std::vector<Ref<QuestCard>> questCards;
    std::vector<QuestCardGraphics> cardGraphics;
    Ref<SceneObject> noInternetLabelObject, timerLabelObject, claimFirstObject, adventurerObject, rerollContent;
    Ref<RectTransform> rerollContentRect;
    Ref<CustomButton> adRerollButton, ticketRerollButton, vipRerollButton;
    Ref<Image> adRerollButtonImage, ticketRerollButtonImage, vipRerollButtonImage;
    Ref<Text> adRerollButtonLabel, ticketRerollButtonLabel, vipRerollButtonLabel;
    Asset<Sprite> enabledAdButtonSprite, enabledTicketButtonSprite, enabledVIPButtonSprite, disabledButtonSprite;
    Ref<Text> timerLabel, noInternetLabel;
    Ref<Qivra::UI::Elements::TemplatePreview> adventurerTemplatePreview;
    Vector3 previewOffset{0, -3, 0};
    Vector3 previewRotation{0, 0, 0};  ///< Euler degrees.
    Vector3 previewScale{2.2f, 2.2f, 2.2f};

    std::vector<Ref<CustomButton>> _currentRerollButtons;
    bool _ticketsAvailable = false;
    bool _openStarted = false;
    RoutineToken _openRoutine;
};

}  // namespace Qivra::UI::Screens::QuestScreen
