#pragma once

#include "ui/popups/pop_up.h"

/// Pauses the game to say that the device is full; once, until a save has succeeded again.
class CantSavePopup : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void Hide();

    void Describe(Fields& fields) override;
};
