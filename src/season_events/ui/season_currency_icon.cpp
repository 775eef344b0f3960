/*
 * Puts the first sprite of the running event's currency sheet on an image. The sheet is loaded by
 * a name from the event data, and the image keeps its picture until the load succeeds, or for good
 * when there is no running event.
 */
#include "season_events/ui/season_currency_icon.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/sprite_asset.h"
#include "season_events/catalogue/season_event_data.h"
#include "season_events/manager/season_event_manager.h"
#include "shell/assets/asset_manager.h"

void LoadSeasonCurrencyIcon(Tracked* owner, Ref<Image> image) {
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    if (!manager || !manager->CurrentEventData() || !image) return;
    // An event without a sheet of its own keeps the picture that the layout gives.
    AssetManager::LoadSpriteAsset(manager->CurrentEventData()->ResourceIconSpriteName() + ".asset",
                                  {owner, [image](Asset<SpriteAsset> sheet) {
                                       // The image is tested again here, as the load can end well
                                       // after the call that asked for it.
                                       if (!sheet || !image) return;
                                       if (const Asset<Sprite> sprite = sheet->At(0)) image->SetSprite(sprite);
                                   }});
}
