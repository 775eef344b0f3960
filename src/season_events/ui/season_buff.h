#pragma once

#include <string>

#include "engine/scene/component.h"
#include "season_events/catalogue/season_event_data.h"
#include "season_events/season_event_reward_type.h"

class CountdownLabel;
class Image;
class Text;
struct EventShopItem;

/// The header's picture of the running buff, with the time it has left.
class SeasonBuffIcon : public Component {
public:
    void Initialize();
    void Setup();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Hide();

    Ref<Image> buffBackground;
    Ref<Image> buffIcon;
    Ref<Text> buffTimer;
    Ref<CountdownLabel> buffCountdown;  ///< On `buffTimer`.
    bool _listening = false;
};

/// Whether a bought buff runs now, by the server clock.
bool SeasonBuffRunning();
/// Whether items of this kind are buffs: attributes and effects, of which one runs at a time.
bool IsSeasonBuff(SeasonEventRewardType type);
/// Shows the picture of a buff item's modifier record on `image` once it has loaded; nothing for another item.
void LoadSeasonBuffIcon(Tracked* owner, const EventShopItem& item, Ref<Image> image);

/// The modifier record that describes a buff item: its attribute, or its effect's kind with the debuff it guards
/// against in front.
std::string SeasonBuffRecordName(const EventShopItem& item);
/// The same for a buff given by its parts: the attribute when it is one, else the effect; empty without an effect.
std::string SeasonBuffRecordName(bool attribute, const Pawns::Attributes::AttributeModifier& modifier,
                                 const Asset<SeasonEffectRecord>& effect);
