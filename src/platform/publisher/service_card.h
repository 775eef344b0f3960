#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Button;
class Image;

namespace Platform {

/// A card with which a local service covers the game, as a phone's own dialog would. Game time stands still under it.
class ServiceCard : public Component {
public:
    /// Shows the card at an address. `onClosed` runs exactly once and learns whether the card was accepted.
    static void Show(std::string_view address, Action<bool> onClosed);

private:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void Accept();
    void Dismiss();
    void Close(bool accepted);
    void ShowProgress();
    bool Finished() const { return _secondsShown >= duration; }

    Ref<Button> accept;
    Ref<Image> progress;
    float duration = 0;  ///< Real seconds before it can be accepted.

    Action<bool> _onClosed;
    float _secondsShown = 0;
};

}  // namespace Platform
