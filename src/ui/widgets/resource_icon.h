#pragma once

#include "engine/core/action.h"
#include "shell/config/resource_type.h"

class ResourceData;
class Sprite;

/// Which of a resource kind's pictures an icon shows.
enum class ResourcePicture {
    Icon,   ///< The plain icon.
    Offer,  ///< The larger picture of offers and reward cards.
};

/// Loads a resource kind's picture and hands it to `show`. `current` is the caller's count of its requests, raised
/// before each: an answer that arrives once it has moved on is dropped, and so is one that `owner` does not outlive.
/// `onData` hears the resource's record before its picture is asked for, when the caller also needs it.
void LoadResourceIcon(ResourceType type, ResourcePicture picture, Tracked* owner, const int& current,
                      Action<Asset<Sprite>> show, Action<const ResourceData&> onData = {});
/// The same for a caller that asks once, so that no answer is stale.
void LoadResourceIcon(ResourceType type, ResourcePicture picture, Tracked* owner, Action<Asset<Sprite>> show,
                      Action<const ResourceData&> onData = {});
