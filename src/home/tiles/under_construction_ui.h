#pragma once

#include "engine/core/routine.h"
#include "ui/world/world_ui.h"

class CustomButton;
class HomeGroundTile;
class Image;
class InfoPopup;
class Sprite;
class Text;

/// The label over a home tile whose content is being built: the time left on a bar, and a skip of half an hour for a
/// ticket or an advertisement.
class UnderConstructionUI : public WorldUI {
public:
    static constexpr int FREE_SKIP_SECONDS = 60;

    using WorldUI::Initialize;
    void Initialize(Template<UnderConstructionUI> original, Ref<HomeGroundTile> tile);
    void Setup(Ref<Transform> parent);
    void Show();
    void Hide();
    void UpdateProgress(int timeLeft, float progress);
    void ShowNoConnection();
    void UpdateSkip(bool animate);
    /// Ends the label's part in the construction; it returns to its pool once its button has shrunk away.
    void Remove();
    void ProgressBarButton();
    void SkipButton();

    /// "05m:09s", "02h:03m" or "01d:02h".
    static std::string FormatTimeLeft(int seconds);

    void Describe(Fields& fields) override;

private:
    /// Only for the tile it was asked for, and only while that tile is still being built.
    void Skip(Ref<HomeGroundTile> tile);
    Routine FillTo(float progress);

    Ref<CustomButton> progressBarButton;
    Ref<Image> progressBarFillImage;
    Ref<Text> progressBarTitleText;
    Ref<CustomButton> skipButton;
    Ref<InfoPopup> skipButtonInfoPopup;
    Ref<Image> skipBackgroundImage;
    Ref<Text> skipButtonPriceText;
    Ref<Text> skipTitleText;
    Asset<Sprite> ticketsBackgroundSprite;
    Asset<Sprite> watchAdBackgroundSprite;

    Template<UnderConstructionUI> _template;
    Ref<HomeGroundTile> _homeGroundTile;
    RoutineToken _updateProgressRoutine;
};
