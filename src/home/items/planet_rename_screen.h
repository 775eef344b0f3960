#pragma once

#include <string>

#include "ui/core/game_screen.h"

class CustomButton;
class Text;
class TextField;

/// Where the player names the home planet: letters, digits and spaces only.
class PlanetRenameScreen : public GameScreen {
public:
    static constexpr float FOCUS_DELAY = 3;  ///< Unscaled seconds before the keyboard comes up.

    void Open(bool animate) override;
    void Close(bool animate) override;
    void Rename();
    /// Leaves with the name as it was.
    void CloseButton();
    void ValidateInput(std::string value);
    /// Clears an input of spaces alone.
    bool InputFieldContainsOnlySpaces();
    /// What of a name may stand: ASCII letters, digits and spaces, in their order.
    static std::string Filtered(std::string_view value);

    void Describe(Fields& fields) override;

protected:
    /// Once the screen is away, its close button stands again as authored.
    void OnDeactivated() override;

private:
    Routine FocusLater();
    void Leave();

    Ref<TextField> inputField;
    Ref<Text> placeholderText;
    /// Hidden while the home tutorial waits for the first name, which is then the only way on.
    Ref<CustomButton> closeButton;
};
