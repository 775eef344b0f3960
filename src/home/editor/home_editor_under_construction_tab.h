#pragma once

#include "home/editor/home_editor_tab.h"

class CustomButton;
class Image;
class Sprite;
class Text;

/// A tile whose content is still being built: what it is, and a button that finishes it at once for tickets.
class HomeEditorUnderConstructionTab : public HomeEditorTab {
public:
    static constexpr int SECONDS_PER_TICKET = 1800;
    static constexpr int FREE_SECONDS = 60;

    /// One ticket for each started half hour, at least one.
    static int TicketPrice(int secondsLeft);

    void Setup(bool fromShop) override;
    void BuildButton();

    void Describe(Fields& fields) override;

private:
    Ref<CustomButton> buildButton;
    Ref<Image> buildButtonBackgroundImage;
    Ref<Text> buildButtonPriceText;
    Ref<Text> cardTitleText;
    Ref<Text> descriptionText;
    Ref<Image> objectIcon;
    Asset<Sprite> buildButtonAvailableSprite;
    Asset<Sprite> buildButtonUnavailableSprite;
};
