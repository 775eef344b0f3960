/*
 * Builds rich texts of amounts and prices with inline icons, and loads pictures into images. Loads
 * made through `Icons::Load` are numbered in one table shared by all images, so that an answer
 * overtaken by a newer request is dropped. `LoadResource` guards its two steps, the record and
 * then the picture, with a counter that the caller owns.
 */
#include "ui/widgets/labels.h"

#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"

namespace {

// Compares the exact amounts, not the rounded texts: at a price of 100, holding 99 gives red and
// holding 100 does not. Rounding up keeps a shortened price from looking lower than it is.
std::string Price(int price, int held) {
    const std::string number = MathExt::FormatNumber(price, RoundingType::Up);
    return held < price ? "<color=#ff5a52>" + number + "</color>" : number;
}

/// The requests for icons that have not been shown yet: the newest for each image.
std::unordered_map<Ref<Image>, int>& PendingIcons() {
    static std::unordered_map<Ref<Image>, int> pending;
    return pending;
}

/// Gives the callback that shows a sprite, unless a later request for the image has been made by then.
Action<Asset<Sprite>> NewestRequest(Ref<Image> image) {
    static int requestCount = 0;
    auto& pending = PendingIcons();
    // Drops the entries of images that are gone, whose answers will not come to remove them.
    std::erase_if(pending, [](const auto& entry) { return !entry.first; });
    // If requests 7 and 8 are for the same image, the entry holds 8: answer 7 finds another number
    // and does nothing, while answer 8 removes the entry and sets the sprite, in whichever order
    // they arrive.
    const int request = pending[image] = ++requestCount;
    return {image, [image, request](Asset<Sprite> sprite) {
                auto& waiting = PendingIcons();
                const auto found = waiting.find(image);
                if (found == waiting.end() || found->second != request) return;
                waiting.erase(found);
                image->SetSprite(sprite);
            }};
}

/// An icon seen for the first time arrives a frame later; meanwhile the image must not go on showing the icon of
/// what it stood for before, such as another resource beside this one's amount.
void ClearWhileLoading(const Ref<Image>& image) {
    if (image && PendingIcons().contains(image)) image->SetSprite(nullptr);
}

}  // namespace

std::string Labels::SpriteTag(std::string_view sheet) {
    return "<sprite=\"" + std::string(sheet) + "\" index=0>";
}

std::string Labels::ResourceTag(ResourceType type) {
    const auto data = AssetManager::Assets().GetResourceUIData(type);
    // A kind without UI data gets no tag, so its amount stands alone.
    return data ? SpriteTag(data->spriteAsset) : "";
}

std::string Labels::Tickets(int amount) {
    return MathExt::FormatNumber(amount) + SpriteTag("Ticket");
}

std::string Labels::Resources(ResourceType type, int amount) {
    return MathExt::FormatNumber(amount) + ResourceTag(type);
}

std::string Labels::TicketPrice(int price) {
    return Price(price, SaveManager::I->Game()->RewardTickets()) + SpriteTag("Ticket");
}

std::string Labels::ResourcePrice(ResourceType type, int price) {
    return Price(price, SaveManager::I->Resources()->GetResourceAmount(type)) + ResourceTag(type);
}

void Icons::Load(Ref<Image> image, const AssetReference& sprite) {
    AssetManager::LoadAsset<Sprite>(sprite, NewestRequest(image), true);
    // Has to follow the load: a picture that arrives within that call has already left the table,
    // and so is not wiped here.
    ClearWhileLoading(image);
}

void Icons::Load(Ref<Image> image, ResourceType type) {
    // The pending table already tells which request is the newest, so the overload without a
    // counter will do.
    LoadResource(type, ResourcePicture::Icon, image.Get(), NewestRequest(image));
    ClearWhileLoading(image);
}

void Icons::LoadResource(ResourceType type, ResourcePicture picture, Tracked* owner, const int& current,
                         Action<Asset<Sprite>> show, Action<const Asset<ResourceData>&> onData, Action<> onMissing) {
    // The number is copied now, but each answer reads `current` again through the reference, so
    // the counter must live as long as `owner`. For a request made at 3, an answer that finds 4 is
    // stale.
    const int request = current;
    const auto stale = [&current, request] { return current != request; };
    AssetManager::Assets().LoadResourceData(
        type, {owner, [owner, picture, stale, show, onData, onMissing](Asset<ResourceData> data) {
                   // Tested before the missing record, so that an overtaken request does not call
                   // `onMissing` either.
                   if (stale()) return;
                   if (!data) return onMissing();
                   onData(data);
                   const Action<Asset<Sprite>> answer(owner, [stale, show, onMissing](Asset<Sprite> sprite) {
                       // Tested again, as the counter may have moved on since the record came.
                       if (stale()) return;
                       if (!sprite) return onMissing();
                       show(sprite);
                   });
                   if (picture == ResourcePicture::Offer) {
                       data->LoadOfferSprite(answer);
                   } else {
                       data->LoadSprite(answer);
                   }
               }});
}

void Icons::LoadResource(ResourceType type, ResourcePicture picture, Tracked* owner, Action<Asset<Sprite>> show,
                         Action<const Asset<ResourceData>&> onData, Action<> onMissing) {
    // Static because the callbacks still refer to it after this function has returned.
    static const int once = 0;
    LoadResource(type, picture, owner, once, std::move(show), std::move(onData), std::move(onMissing));
}

void Icons::Show(const Ref<Image>& image, const Asset<Sprite>& sprite) {
    if (!sprite) return;
    image->SetSprite(sprite);
    image->GetObject()->SetActive(true);
}
