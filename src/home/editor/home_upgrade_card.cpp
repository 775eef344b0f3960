/*
 * Puts an upgrade card into the state of its next step and tells the caller whether that step can
 * be bought now. UpgradeCardStateOf picks the state, and Show applies it to the parts, which
 * WithHolder can assemble for a card with a single price holder. Some texts arrive only after an
 * icon has loaded, so each Show takes a new number from a shared counter and a late text is
 * written only if its number is still the latest.
 */
#include "home/editor/home_upgrade_card.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "home/editor/home_card_cost.h"
#include "home/editor/home_editor_screen.h"
#include "shell/assets/asset_manager.h"
#include "ui/widgets/custom_button.h"

UpgradeCardParts UpgradeCardParts::WithHolder(Ref<CustomButton> button, Ref<Text> priceText, Ref<SceneObject> holder,
                                              const HomeEditorScreen& screen, Tracked* owner, Action<> refresh) {
    return {.button = std::move(button),
            .priceText = std::move(priceText),
            .showPriceLine = [holder](bool shown) { holder->SetActive(shown); },
            .enough = screen.AvailableColor(),
            .shortOf = screen.UnavailableColor(),
            .owner = owner,
            .refresh = std::move(refresh)};
}

UpgradeCardState UpgradeCardStateOf(bool maxedOut, bool locked, const HomeCardCost& cost) {
    // The order matters for a step that is both free and locked: it counts as free, so its lock is
    // not shown.
    if (maxedOut) return UpgradeCardState::MaxedOut;
    if (cost.Free()) return UpgradeCardState::Free;
    return locked ? UpgradeCardState::Locked : UpgradeCardState::Priced;
}

bool HomeUpgradeCard::Show(const UpgradeCardLook& look, UpgradeCardState state, const UpgradeCardParts& parts,
                           HomeCardCost& cost, int requiredTier) {
    // If call 4 is waiting for an icon when call 5 comes, the counter stands at 5 and the text of
    // call 4 is dropped. The check holds the shared counter rather than the card, so it stays
    // valid even if the card is gone by then.
    const int shown = ++*_shown;
    const Shared<int> counter = _shown;
    const auto current = [counter, shown] { return *counter == shown; };
    // Done before the state is looked at, so a card that has become maxed out or free stops being
    // refreshed, and repeated calls do not pile up subscriptions.
    cost.Unsubscribe(parts.owner);
    switch (state) {
        case UpgradeCardState::MaxedOut:
            parts.showPriceLine(true);
            parts.priceText->SetText(look.maxedText);
            parts.button->Disable({.animate = false});
            return false;
        case UpgradeCardState::Free:
            parts.showPriceLine(false);
            if (!look.freeIsSold) {
                parts.button->Disable({.animate = false});
                return false;
            }
            parts.priceText->SetText("");
            parts.button->Enable({.animate = false});
            return true;
        case UpgradeCardState::Locked:
        case UpgradeCardState::Priced: break;
    }
    parts.showPriceLine(true);
    // A locked step keeps its button enabled although the answer is false, so the caller must go
    // by the returned value and not by the button.
    parts.button->Enable({.animate = false});
    cost.Subscribe(parts.owner, parts.refresh);
    if (state == UpgradeCardState::Locked) {
        const Ref<Text> text = parts.priceText;
        const auto lockedText = look.lockedText;
        AssetManager::LoadSpriteAsset("SpriteAssets/UI/Lock.asset",
                                      {text, [text, lockedText, requiredTier, current](auto) {
                                           // The look may come without a locked text, and calling
                                           // an empty std::function would throw.
                                           if (current() && lockedText) text->SetText(lockedText(requiredTier));
                                       }});
        return false;
    }
    // Known at once from what is held; the text follows when its icons have loaded.
    cost.WriteText(parts.enough, parts.shortOf, parts.priceText, {}, current);
    return cost.Affordable();
}
