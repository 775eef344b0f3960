#pragma once

#include <string>

#include "engine/scene/component.h"

class Animator;
class Canvas;
class Level;
class Text;

/// What an offer's world label needs of the stand that it belongs to.
class IOffer {
public:
    virtual ~IOffer() = default;
    virtual bool OfferBought() const = 0;
    virtual bool OfferMultiple() const = 0;
    /// A text key.
    virtual std::string OfferTitle() const = 0;
    virtual void ShowOffer() = 0;
};

/// The label of an offer stand: its title and the button that opens the offer.
class OfferUI : public Component {
public:
    void Initialize(Ref<Level> level, IOffer* offer);
    void ToggleButtons(bool enable, bool force);
    void RefreshOfferButton();
    void ShowOfferButton();

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> offerButton;
    Ref<Animator> offerButtonAnimator;
    Ref<Text> offerTitleText, offerDescriptionText;
    Ref<Canvas> canvas;

    IOffer* _offer = nullptr;  ///< The stand that owns this label.
    bool _buttonsEnabled = true;
};
