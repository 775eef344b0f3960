#pragma once

#include <string>

#include "foundation/processes/process_handle.h"
#include "season_events/catalogue/season_event_types.h"
#include "ui/popups/pop_up.h"

class CountdownLabel;
class Image;
namespace UI::PopUps::ActivatePetPopUp {
class PetPreviewLoader;
}
namespace Qivra::UI::Elements {
class Preview;
}
class SceneObject;
class SeasonEventData;
class Text;

/// Announces the event: before it starts with a countdown to the start, once it runs with a countdown to its end and a
/// way to the event screen. Each phase shows it once.
class SeasonEventStartingPopup : public PopUp {
public:
    static constexpr char TimerSpriteAssetName[] = "ClockYellow";
    static constexpr char TimerSpriteAssetPath[] = "SpriteAssets/UI/ClockYellow.asset";

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void Setup();
    void CloseButton() { Close(); }
    void OpenEventPassButton();
    /// The clock's inline sprite and a blank, once its sheet has loaded.
    std::string TimerSpriteText() const;

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void SetupGrandPrize();

    Ref<Text> titleText, descriptionText, timerText, grandPrizeName;
    Ref<CountdownLabel> timerCountdown;  ///< On `timerText`, in unscaled seconds.
    Ref<Image> background;
    Ref<Qivra::UI::Elements::Preview> petSkinPreview;
    Ref<SceneObject> openEventPassButton;

    Shared<SeasonEventData> _currentEventData;
    SeasonEventStatusType _eventStatus = SeasonEventStatusType::Disabled;
    bool _timerSpriteLoaded = false;
    Shared<UI::PopUps::ActivatePetPopUp::PetPreviewLoader> _petPreviewLoader;
    ProcessManagement::ProcessHandle _loadPreviewProcess{"SeasonEventStartingPopup/SetupPreview"};
};
