#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "shell/config/resource_type.h"

class Image;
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

/// Loads a picture into an image. Of overlapping requests for one image, the last one made wins.
namespace Icons {

void Load(Ref<Image> image, const AssetReference& sprite);
void Load(Ref<Image> image, ResourceType type);

}  // namespace Icons
