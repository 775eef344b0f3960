#pragma once

#include <string>

#include "daily/booster_wheel/chest_spin_card.h"
#include "engine/core/shared.h"

class BonusModifierChestSpinPopUp;
class BonusModifierEntity;
class Sprite;

/// One card view of the booster wheel's strip.
class BonusModifierCard : public ChestSpinCard {
public:
    /// A strength as a percentage in the shortest form: 0.25 reads "25", 0.125 "12.5".
    static std::string PercentText(float strength);

    void Setup(Ref<BonusModifierChestSpinPopUp> popup, int index);
    /// Shows the card's face; none shows the card back. Nothing changes for the card already shown.
    void SetData(Shared<BonusModifierEntity> entity);

    const Shared<BonusModifierEntity>& Data() const { return _data; }

private:
    void SetIconAndLabels();
    /// No sprite leaves the face without a picture.
    void ShowIconOrNone(const Asset<Sprite>& sprite);

    Ref<BonusModifierChestSpinPopUp> _popup;
    Shared<BonusModifierEntity> _data;
};
