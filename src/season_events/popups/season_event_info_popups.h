#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/math/curve.h"
#include "season_events/catalogue/season_event_data.h"
#include "ui/popups/pop_up.h"

class CountdownLabel;
class Image;
class Sprite;
class Transform;
class SceneObject;
class Text;

/// One illustrated line of the info popup, with the text "seasonEventInfo" + its position.
class SeasonEventInfoPopUpElement : public Component {
public:
    static constexpr char LocalizationKey[] = "seasonEventInfo";

    void Initialize(int index, const SeasonEventInfoElementRecord& record);
    /// "Date" becomes the event's window, as "1.Dec-5.Jan"; any other value stands as it is.
    static std::string ParseParameter(const std::string& value);
    /// Ends the loading spin and shows the picture.
    void SetSprite(Asset<Sprite> sprite);

    void Describe(Fields& fields) override;

private:
    void ParseParameters();
    void ParseColor();

    Ref<Image> icon;
    Ref<Transform> iconTransform;
    Ref<Text> infoText;
    std::string _index;
    SeasonEventInfoElementRecord _infoElementRecord;
    Tween _idleRotation;
};

/// What the event is about, a line for each of the event's info records.
class SeasonEventInfoPopup : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    /// The lines grow in one after the other.
    void Open(bool onTop, int orderInLayer) override;
    void CloseButton() { Close(); }

    void Describe(Fields& fields) override;

private:
    Curve scaleInCurve;
    float scaleInDuration = 0.3f;     ///< Unscaled seconds.
    float delayBetweenScales = 0.1f;  ///< Unscaled seconds.
    float scaleInDelay = 0.2f;        ///< Unscaled seconds.
    Template<SeasonEventInfoPopUpElement> infoElementTemplate;
    Ref<Transform> content;
    std::vector<Ref<SeasonEventInfoPopUpElement>> infoElements;
};

/// The claim days after the event's end: their countdown, the warning that unspent currency goes, and the way to the
/// event screen.
class SeasonEventEndedPopup : public PopUp {
public:
    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Open(bool onTop, int orderInLayer) override;
    void Setup(bool showOpenEventButton);
    void CloseButton();
    void OpenEventPassButton();
    static void SetEventEndedPopupShownSave();

    void Describe(Fields& fields) override;

private:
    Ref<Image> eventBackground;
    Ref<Text> hintText;
    Ref<CountdownLabel> descriptionCountdown;  ///< The claim days left, in unscaled seconds from the opening.
    Ref<SceneObject> openEventButton;
};
