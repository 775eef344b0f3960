#pragma once

#include "engine/core/action.h"
#include "ui/popups/pop_up.h"

class Image;

/// Asks whether to give up the running challenge.
class ConfirmPopUp : public PopUp {
public:
    /// `onConfirm` runs when the player gives up.
    void SetUp(Action<> onConfirm);
    void Confirm();
    /// Keeps fighting: the header that the popup hid comes back, which a confirmation leaves to the next screen.
    void Close() override;

    void Describe(Fields& fields) override;

private:
    Ref<Image> planetImage;
    Action<> _onConfirm;
};
