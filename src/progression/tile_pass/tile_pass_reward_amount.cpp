/*
 * Writes an amount into a label in two stages, the rounded number immediately and then the number
 * behind its icon when the sprite sheet arrives.
 */
#include "progression/tile_pass/tile_pass_reward_amount.h"

#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "shell/assets/asset_manager.h"
#include "ui/widgets/labels.h"

namespace Qivra::TilePass {

void ShowRewardAmount(Tracked* owner, const Ref<Text>& label, const int& current, const std::string& sheet, int value) {
    const std::string number = MathExt::FormatNumber(value, RoundingType::Down);
    label->SetText(number);
    const std::string address =
        sheet == "Ticket" ? "SpriteAssets/UI/Ticket.asset" : "SpriteAssets/LevelResources/" + sheet + ".asset";
    // Copies the counter for comparison in the callback, which reads `current` by reference: asked
    // at 4 and answered at 5, the sheet is ignored.
    const int serial = current;
    AssetManager::LoadSpriteAsset(address, {owner, [label, &current, serial, sheet, number](auto) {
                                                if (serial == current)
                                                    label->SetText(Labels::SpriteTag(sheet) + " " + number);
                                            }});
}

}  // namespace Qivra::TilePass
