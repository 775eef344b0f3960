#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

/// A HUD button that shows the ticket balance and opens the ticket offer. The remote `ticketButtonType` says for whom.
class TicketButton : public Component {
public:
    void ShowTicketOffer();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Teardown() override;
    void UpdateInfo();
    void RefreshActive();
    static bool ShouldShow();

    Ref<Text> ticketCount;
    Ref<SceneObject> plusIcon;
    Ref<SceneObject> content;
    Ref<Button> button;
};
