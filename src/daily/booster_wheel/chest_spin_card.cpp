/*
 * Fills a strip card's background, icon and texts, and animates the card once it has won. The
 * derived kinds call the protected helpers to set a card's look, while Win runs as a routine over
 * several frames and touches only the glow's colour and the content's scale.
 */
#include "daily/booster_wheel/chest_spin_card.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"

namespace {

constexpr float GLOW_DURATION = 1.2f;      ///< Seconds of unscaled time.
constexpr float CARD_POP_DURATION = 0.1f;  ///< Seconds of unscaled time.
constexpr float CARD_POP_SCALE = 1.1f;

}  // namespace

void ChestSpinCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rect", rect);
    fields("contentRect", contentRect);
    fields("iconRect", iconRect);
    fields("backgroundImage", backgroundImage);
    fields("iconImage", iconImage);
    fields("infoText", infoText);
    fields("titleText", titleText);
}

void ChestSpinCard::Place(int index) {
    _index = index;
    // Undoes the enlargement that Win leaves behind, so a reused card starts at scale 1.
    contentRect->SetLocalScale(Vector3(1));
}

void ChestSpinCard::ShowBack(const Asset<Sprite>& hidden) {
    backgroundImage->SetSprite(hidden);
    HideIcon();
    infoText->SetText("");
    titleText->SetText("");
}

void ChestSpinCard::ShowIcon(const Asset<Sprite>& sprite, float size) {
    if (!sprite) return;
    iconImage->SetSprite(sprite);
    iconRect->SetSizeDelta(Vector2(size));
    iconImage->GetObject()->SetActive(true);
}

void ChestSpinCard::HideIcon() {
    iconImage->GetObject()->SetActive(false);
}

bool ChestSpinCard::ShowsIcon() const {
    return iconImage->GetObject()->IsActive();
}

// Both ramps share one clock but end apart: at 0.06 s the pop has covered 60% of its time and the
// glow 5%. The clamp then holds the pop at its end while the glow runs on to 1.2 s.
Routine ChestSpinCard::Win(Ref<Image> glow, Color color) {
    const Color from = color.WithAlpha(0);
    // Read once before the first yield; reading it inside the loop would compound the growth from
    // frame to frame.
    const float startScale = contentRect->LocalScale().x;
    for (float elapsed = 0; elapsed < GLOW_DURATION;) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        const float shine = Curves::smooth.Evaluate(std::min(1.0f, elapsed / GLOW_DURATION));
        const float pop = Curves::smooth.Evaluate(std::min(1.0f, elapsed / CARD_POP_DURATION));
        glow->SetColor(Lerp(from, color.WithAlpha(1), shine));
        contentRect->SetLocalScale(Vector3(startScale + (CARD_POP_SCALE - startScale) * pop));
    }
}
