/*
 * Turns one modifier into label texts and an icon. Show keeps the target labels and loads the
 * description record named by the modifier's id; the loaded record goes to Write, which fills the
 * labels with the parts that GetWording builds. The wording comes from the modifier alone, so the
 * value labels do not depend on the record.
 */
#include "ui/modifiers/ui_modifier_info_entity.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "ui/modifiers/modifier_info_record.h"
#include "ui/widgets/labels.h"

namespace UI {

using namespace EffectRecords;

namespace {

constexpr std::array RAINBOW_RESOURCES{"Amethyst", "Azurite", "Uranium", "Ruby", "Sulphur", "Diamond"};

}  // namespace

void UIModifierInfoEntity::Show(UIModifierInfoEntityBuilder builder, Action<> callback) {
    // Stored before the load starts, since Write reads the labels from here.
    _builder = std::move(builder);
    LoadInfoRecord(std::move(callback));
}

void UIModifierInfoEntity::LoadInfoRecord(Action<> callback) {
    const auto onLoaded = [this, callback](Asset<Data::ModifierInfoRecord> record) {
        Write(record);
        callback();
    };
    AssetManager::LoadAsset<Data::ModifierInfoRecord>(Data::ModifierInfoRecord::AddressOf(_entity.Id()),
                                                      {this, onLoaded}, true);
}

void UIModifierInfoEntity::Write(const Asset<Data::ModifierInfoRecord>& record) const {
    const Wording wording = GetWording();
    for (const auto& label : _builder.values) label->SetText(wording.value);
    if (!record) return;
    for (const auto& label : _builder.descriptions)
        label->SetText(Localize(record->description, wording.amount, wording.word));
    // A resource-related modifier leaves the icons as the caller set them; its texts are already
    // written by now.
    if (_entity.IsModifierResourceRelated()) return;
    for (const auto& icon : _builder.icons) icon->SetSprite(record->icon);
}

UIModifierInfoEntity::Wording UIModifierInfoEntity::GetWording() const {
    const float value = _entity.FormattedValue();
    const bool percentage = _entity.IsPercentageValue();
    // A fraction of 0.25 is formatted as 25 with a percent sign. A negative number brings its own
    // minus, so only gains need a sign added.
    const std::string amount = Format(percentage ? "{0}%" : "{0}", value);
    const std::string gain = "+" + amount;

    if (_entity.effect.Is<RainbowFarmerEffectRecord>()) return {gain, amount, GetRainbowEffectResourceSprites()};
    // A percentage bounty falls through to the increase or decrease wording below.
    if (_entity.effect.Is<BountyEffectRecord>() && !percentage) {
        return {gain, amount, Localize(ToLower(EnumName(_entity.RelatedResource())))};
    }
    if (_entity.effect.Is<GatherIncreaseEffectRecord>()) {
        return {value >= 0 ? gain : amount, amount, Localize(value >= 0 ? "more" : "less")};
    }
    // Zero counts as an increase for a plain number, but as a decrease, without a plus, for a
    // percentage.
    const bool increase = percentage ? value > 0 : value >= 0;
    const std::string& signedAmount = increase ? gain : amount;
    // The sentence omits the plus for percentages: 0.25 gives +25% on the value labels but 25% in
    // the description, while a plain 5 gives +5 in both.
    return {signedAmount, percentage ? amount : signedAmount, Localize(increase ? "increase" : "decrease")};
}

void UIModifierInfoEntity::LoadRainbowResourceSprites() {
    for (const char* sheet : RAINBOW_RESOURCES)
        AssetManager::LoadSpriteAsset(Format("SpriteAssets/LevelResources/{0}.asset", sheet));
}

std::string UIModifierInfoEntity::GetRainbowEffectResourceSprites() const {
    LoadRainbowResourceSprites();
    std::string tags;
    for (const char* sheet : RAINBOW_RESOURCES) tags += Labels::SpriteTag(sheet);
    return tags;
}

}  // namespace UI
