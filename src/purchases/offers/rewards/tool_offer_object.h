#pragma once

#include "characters/equipment/equipment_types.h"
#include "engine/scene/component.h"

class Image;
class SpecialOfferData;
class Sprite;
class Text;
class ToolData;

/// One tool card of a tools offer: the tool with its level, or what the player gets instead of a tool that they
/// already have.
class ToolOfferObject : public Component {
public:
    void Setup(const SpecialOfferData& offerData);
    /// Whether the card shows the tool itself rather than its compensation.
    bool ToolReward() const { return _toolReward; }

    void Describe(Fields& fields) override;

private:
    void SetupToolModule(const Asset<ToolData>& tool);
    void SetupTicketModule(const SpecialOfferData& offerData);

    ToolType toolType = ToolType::None;
    Ref<SceneObject> toolsModule;
    Ref<Text> levelLabel;
    Ref<Image> toolIcon;
    Ref<SceneObject> ticketModule;
    Ref<Text> ticketAmountLabel;
    Ref<Image> rewardIcon;
    Asset<Sprite> ticketSprite;

    bool _toolReward = false;
    int _setupCount = 0;  ///< Drops what arrives for an earlier set-up.
};
