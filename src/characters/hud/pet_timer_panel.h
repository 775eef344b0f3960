#pragma once

#include "engine/ui/ui_component.h"

class CountdownLabel;
class Image;

/// The picture and the remaining time of a borrowed pet.
class PetTimerPanel : public UiComponent {
public:
    /// Shows the panel only while such a pet is equipped, with its time left until the pet leaves.
    void Setup();
    /// "4:07", "2:05:09", or the number of days.
    static std::string ConvertTime(int seconds);

    void Describe(Fields& fields) override;

private:
    void FollowRemainingTime();

    Ref<Image> petIcon;
    Ref<CountdownLabel> countdown;  ///< The time left, which the save reads on the server's clock or the device's.
};
