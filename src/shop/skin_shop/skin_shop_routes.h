#pragma once

class CharacterData;

/// Where the outfits screen leads for a skin that is sold elsewhere: the tile pass, the season event, the VIP offer,
/// the shop's skin tab, a combo popup or a special offer. Each opens over the screen, past the popup queue that the
/// screen holds back, or does nothing while its feature has nothing to show.
namespace UI::Screens::CharacterScreen::SkinShopRoutes {

/// The tile pass screen, while the pass runs and its level has rewards.
void OpenTilePass();
/// The season event's screen, while an event runs.
void OpenSeasonEvent();
/// The VIP offer, behind the cloud-save warning.
void OpenVipOffer();
/// The shop's skin tab when a new character offer of the shop sells the skin; otherwise the skin's combo popup, or its
/// special offer when `viaSpecialOffer`.
void OpenShopOrOffer(const CharacterData& skin, bool viaSpecialOffer);

}  // namespace UI::Screens::CharacterScreen::SkinShopRoutes
