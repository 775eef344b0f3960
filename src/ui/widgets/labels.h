#pragma once

#include <string>
#include <string_view>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "shell/config/resource_type.h"

class Image;
class ResourceData;
class Sprite;
struct AssetReference;

/// Rich texts for prices and amounts.
namespace Labels {

/// The tag that shows the first picture of a sheet of inline icons.
std::string SpriteTag(std::string_view sheet);
std::string ResourceTag(ResourceType type);
/// Such as "1.2K" and the icon.
std::string Tickets(int amount);
std::string Resources(ResourceType type, int amount);
/// The same, with the number in red while the player holds less.
std::string TicketPrice(int price);
std::string ResourcePrice(ResourceType type, int price);

}  // namespace Labels

/// Which of a resource kind's pictures an icon shows.
enum class ResourcePicture {
    Icon,   ///< The plain icon.
    Offer,  ///< The larger picture of offers and reward cards.
};

/// Loads a picture into an image. Of overlapping requests for one image, the last one made wins.
namespace Icons {

void Load(Ref<Image> image, const AssetReference& sprite);
void Load(Ref<Image> image, ResourceType type);

/// Loads a resource kind's picture and hands it to `show`. `current` is the caller's count of its requests, raised
/// before each: an answer that arrives once it has moved on is dropped, and so is one that `owner` does not outlive.
/// `onData` hears the resource's record before its picture is asked for, when the caller also needs it. `onMissing`
/// runs in place of `show` when the kind has no record or no picture, for a caller that must go on without it.
void LoadResource(ResourceType type, ResourcePicture picture, Tracked* owner, const int& current,
                  Action<Asset<Sprite>> show, Action<const Asset<ResourceData>&> onData = {}, Action<> onMissing = {});
/// The same for a caller that asks once, so that no answer is stale.
void LoadResource(ResourceType type, ResourcePicture picture, Tracked* owner, Action<Asset<Sprite>> show,
                  Action<const Asset<ResourceData>&> onData = {}, Action<> onMissing = {});

/// Puts a picture that is at hand into the image and shows the image; leaves both as they are without one.
void Show(const Ref<Image>& image, const Asset<Sprite>& sprite);

}  // namespace Icons
