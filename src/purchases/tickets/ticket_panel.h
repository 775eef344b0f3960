#pragma once

#include "ui/header/header_panel.h"

class RectTransform;
class Text;

/// The header's counter of tickets.
class TicketPanel : public HeaderPanel {
public:
    TicketPanel() : HeaderPanel("TicketPanel/Show") {}

    void Initialize();
    /// Always refreshes the number. A panel that is already shown keeps its index and its delayed hide.
    void Show(bool animate);
    /// Shows the saved balance.
    void Refresh();
    void SetAmount(int amountToShow);
    /// Moves it to its place over a full screen, clear of the close button, or back to its place over the HUD.
    void Dock(bool overScreen);
    void OpenTicketShopButton();
    /// Whether the current screen wants the counter above itself.
    bool DrawOnTop() const;
    Ref<RectTransform> ParticlePivot() const { return particlePivot; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void Pop();
    void Appear();

    Ref<Text> ticketText;
    Ref<RectTransform> particlePivot;
    Ref<RectTransform> playSlot;
    Ref<RectTransform> screenSlot;

    RoutineToken _scaleRoutine;
    RoutineToken _alphaRoutine;
};
