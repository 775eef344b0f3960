/*
 * Fetches a resource kind's record and then the picture asked for. It stops without a word to the
 * caller at either step when the answer is empty or the caller's counter has moved on.
 */
#include "ui/widgets/resource_icon.h"

#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"

void LoadResourceIcon(ResourceType type, ResourcePicture picture, Tracked* owner, const int& current,
                      Action<Asset<Sprite>> show, Action<const ResourceData&> onData) {
    // Answers compare this copy with the live counter, which must therefore last as long as
    // `owner`.
    const int request = current;
    const auto stale = [&current, request] { return current != request; };
    AssetManager::Assets().LoadResourceData(
        type, {owner, [owner, picture, stale, show, onData](Asset<ResourceData> data) {
                   if (!data || stale()) return;
                   onData(*data);
                   const Action<Asset<Sprite>> answer(owner, [stale, show](Asset<Sprite> sprite) {
                       if (sprite && !stale()) show(sprite);
                   });
                   if (picture == ResourcePicture::Offer) {
                       data->LoadOfferSprite(answer);
                   } else {
                       data->LoadSprite(answer);
                   }
               }});
}

void LoadResourceIcon(ResourceType type, ResourcePicture picture, Tracked* owner, Action<Asset<Sprite>> show,
                      Action<const ResourceData&> onData) {
    // The answers read it after this function has returned, so it has to be static; as it stays 0,
    // none is stale.
    static const int once = 0;
    LoadResourceIcon(type, picture, owner, once, std::move(show), std::move(onData));
}
