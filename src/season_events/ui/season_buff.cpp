// The event shop's buffs outside its cards: whether one runs, the modifier record that pictures it, and the event
// screen's header icon of the running one with its countdown.

#include "season_events/ui/season_buff.h"

#include "characters/effects/effect_records.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/manager/season_event_shop_manager.h"
#include "season_events/season_event_time_format.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(SeasonBuffIcon);

using Data::Repositories::EffectsRepository::Effects::Records::ImmunityEffectRecord;

namespace {

Ref<SeasonEventManager> Manager() {
    return SeasonEventManager::I;
}

}  // namespace

// A buff needs both a stored key and a finish still ahead. The comparison is strict: with a finish
// of 1000 the buff runs at 999 and is over at 1000.
bool SeasonBuffRunning() {
    const Shared<SeasonEventSave>& save = SaveManager::I->GetSeasonEventSave();
    return !save->BuffKey().empty() && GameManager::I->ServerEpochTime() < save->BuffEpochFinish();
}

bool IsSeasonBuff(SeasonEventRewardType type) {
    return type == SeasonEventRewardType::Attribute || type == SeasonEventRewardType::Effect;
}

// Switches the image on only once its record has arrived, so callers hide it beforehand. An item
// that is no buff has an empty record name, and nothing is loaded.
void LoadSeasonBuffIcon(Tracked* owner, const EventShopItem& item, Ref<Image> image) {
    const std::string name = SeasonBuffRecordName(item);
    if (name.empty()) return;
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(name),
                                                      {owner,
                                                       [image](Asset<Data::ModifierInfoRecord> record) {
                                                           // The image is tested along with the record because
                                                           // it may be gone by the time the load ends.
                                                           if (!record || !image) return;
                                                           image->SetSprite(record->icon);
                                                           image->GetObject()->SetActive(true);
                                                       }},
                                                      false);
}

// Returns an empty name for items of any other type, which callers take as nothing to show.
std::string SeasonBuffRecordName(const EventShopItem& item) {
    if (!IsSeasonBuff(item.type)) return "";
    return SeasonBuffRecordName(item.type == SeasonEventRewardType::Attribute, item.attribute, item.effect);
}

// An attribute is named after its modifier's type, an effect after its own type. The effect is
// read only when `attribute` is false, so it may be null for attributes.
std::string SeasonBuffRecordName(bool attribute, const Pawns::Attributes::AttributeModifier& modifier,
                                 const Asset<SeasonEffectRecord>& effect) {
    if (attribute) return EnumName(modifier.type);
    if (!effect) return "";
    // Immunities put what they protect from in front: an immunity type "Fire" on an effect of type
    // "Immunity" would give "FireImmunity". The cast is null for other effects, which go on to the
    // plain type below.
    if (const auto immunity = effect.As<ImmunityEffectRecord>())
        return EnumName(immunity->immunityType) + effect->Type();
    return effect->Type();
}

void SeasonBuffIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("buffBackground", buffBackground);
    fields("buffIcon", buffIcon);
    fields("buffTimer", buffTimer);
    fields("buffCountdown", buffCountdown);
}

// Subscribes once however often it is called, but refreshes the icon each time. A purchase or the
// end of a buff then runs Setup again.
void SeasonBuffIcon::Initialize() {
    if (!std::exchange(_listening, true)) {
        EventManager::Events.OnSeasonShopPurchased.Add(this, &SeasonBuffIcon::Setup);
        EventManager::Events.OnSeasonEventBuffFinished.Add(this, &SeasonBuffIcon::Setup);
    }
    Setup();
}

void SeasonBuffIcon::OnDeactivated() {
    // Stopped ahead of the check, so the countdown ends whether or not the handlers were added.
    buffCountdown->Stop();
    if (!std::exchange(_listening, false)) return;
    EventManager::Events.OnSeasonShopPurchased.Remove(this, &SeasonBuffIcon::Setup);
    EventManager::Events.OnSeasonEventBuffFinished.Remove(this, &SeasonBuffIcon::Setup);
}

// Starts from everything hidden and switches on only what a running buff needs, so it can be
// repeated after any change.
void SeasonBuffIcon::Setup() {
    Hide();
    if (!SeasonBuffRunning()) return;
    buffBackground->GetObject()->SetActive(true);
    buffTimer->GetObject()->SetActive(true);
    // If the shop has no item for the stored key, the picture stays hidden while the background
    // and timer still show.
    if (const EventShopItem* item = Manager()->ShopManager().GetShopItem(Manager()->CurrentBuffKey())) {
        LoadSeasonBuffIcon(this, *item, buffIcon);
    }
    // Offline the server's time is 0, and what is left would read as the time since 1970: the timer stays empty
    // until the server's time comes again, as on the buff's card in the game's HUD.
    buffCountdown->SetWording([](int seconds) {
        if (!ServerTimeKnown()) return std::string();
        return "<sprite index=0>" + SeasonEventTimeFormat::Duration(seconds);
    });
    // The time left is worked out from the saved finish and the server's clock, not from a
    // duration fixed here. A finish of 1000 at time 910 leaves 90 seconds, worded "1:30".
    buffCountdown->Follow(this,
                          [] {
                              const auto finish = SaveManager::I->GetSeasonEventSave()->BuffEpochFinish();
                              return static_cast<double>(Saturate(finish - GameManager::I->ServerEpochTime()));
                          },
                          {this, [this] {
                               // Hiding has to come before the event: this icon listens to it too,
                               // so raising it runs Setup, and hiding afterwards would wipe out
                               // whatever Setup had just shown.
                               Hide();
                               EventManager::Events.OnSeasonEventBuffFinished.Raise();
                           }});
}

// Switches off the three parts and leaves the subscriptions alone, so a later purchase can bring
// them back.
void SeasonBuffIcon::Hide() {
    for (const auto& part : {buffBackground->GetObject(), buffIcon->GetObject(), buffTimer->GetObject()})
        part->SetActive(false);
}
