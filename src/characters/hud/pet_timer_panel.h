#pragma once

#include "engine/ui/ui_component.h"

class Image;
class Text;

/// The picture and the remaining time of a borrowed pet.
class PetTimerPanel : public UiComponent {
public:
    /// Shows the panel only while such a pet is equipped.
    void Setup();
    void UpdateRemainingTime();
    /// "4:07", "2:05:09", or the number of days.
    static std::string ConvertTime(int seconds);

    void Describe(Fields& fields) override;

private:
    Ref<Image> petIcon;
    Ref<Text> timerText;
};
