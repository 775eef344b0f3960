#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Button;
class Image;
class Text;

namespace Platform {

/// A card with which a local service covers the game, as a phone's own dialog would. Game time stands still under it.
class ServiceCard : public Component {
public:
    /// How the player left a card.
    enum class Choice { Dismissed, Accepted, Alternative };

    /// Shows the card at an address. `onClosed` runs exactly once and learns whether the card was accepted.
    static void Show(std::string_view address, Action<bool> onClosed);
    /// The same for a card that may have a second choice beside its accept button.
    static Ref<ServiceCard> ShowChoice(std::string_view address, Action<Choice> onClosed);

    /// Fills the card's own texts, already in the player's language.
    void SetTexts(std::string_view titleText, std::string_view messageText, std::string_view detailText);

private:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void Accept();
    void Dismiss();
    void ChooseAlternative();
    void Close(Choice choice);
    void ShowProgress();
    bool Finished() const { return _secondsShown >= duration; }

    Ref<Button> accept;
    Ref<Image> progress;
    Ref<Text> title, message, detail;
    float duration = 0;  ///< Unscaled seconds before it can be accepted.

    Action<Choice> _onClosed;
    float _secondsShown = 0;
};

}  // namespace Platform
