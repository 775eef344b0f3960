#pragma once

#include "engine/core/ref.h"

class Image;
class Tracked;

/// Shows the running event's currency on `image` once the event's text sprite sheet of it has loaded: the sheet's
/// first picture, so that the currency's icons and its inline sprites always match.
void LoadSeasonCurrencyIcon(Tracked* owner, Ref<Image> image);
