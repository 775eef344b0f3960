#pragma once

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_component.h"

class CustomButton;
class Image;
class Sprite;
class Text;

/// Floats over one card of a screen at a time and sells the card's action for tickets (`use: ui/ticket_price_button`).
class TicketPriceButton : public UiComponent {
public:
    void Initialize();
    /// `position` and `offset` (upwards) are in world units. For the card that it is already over, it only pops.
    void Show(Ref<RectTransform> targetRect, int tickets, Vector2 position, Action<> onSelect, float offset);
    void UpdateTickets(int tickets, Vector2 position);
    void Hide();
    void Refresh();
    void SelectButton();

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void ShowPrice(Vector2 position, float offset);

    Ref<CustomButton> button;
    Ref<Image> backgroundImage;
    Ref<Text> titleText;
    Asset<Sprite> backgroundSpriteAvailable;
    Asset<Sprite> backgroundSpriteUnavailable;
    Color ticketTextColor;

    int _amount = 0;
    Action<> _onSelect;
    Ref<RectTransform> _targetRect;
};
