// The outfits screen in the running game, with content loads that arrive late.

#include <gmock/gmock.h>

#include "characters/config/character_data.h"
#include "characters/skin/pawn_skin.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "shell/assets/asset_manager.h"
#include "shop/skin_shop/skin_shop_card.h"
#include "shop/skin_shop/skin_shop_screen.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/modifiers/skin_shop_modifier_info.h"

namespace {

using testing::ElementsAre;
using UI::Screens::CharacterScreen::SkinShopCard;
using UI::Screens::CharacterScreen::SkinShopModifierInfo;
using UI::Screens::CharacterScreen::SkinShopScreen;

Ref<SkinShopCard> CardOf(const SkinShopScreen& screen, std::string_view key) {
    for (const Ref<SkinShopCard>& card : screen.GetObject()->GetComponentsInChildren<SkinShopCard>()) {
        if (card->Data() && card->Data()->key == key) return card;
    }
    return nullptr;
}

/// The ids of the modifier panels that show, in their order.
std::vector<std::string> ShownModifiers(const SkinShopScreen& screen) {
    std::vector<std::string> ids;
    for (const Ref<SkinShopModifierInfo>& panel : screen.GetObject()->GetComponentsInChildren<SkinShopModifierInfo>()) {
        if (panel->GetObject()->ActiveInHierarchy() && panel->Base()) ids.push_back(panel->Base()->Id());
    }
    return ids;
}

/// Selects `earlier`, whose modifier records are held back, then `selected`, and lets the records in.
void SelectDuringHeldLoads(TestGame& game, SkinShopScreen& screen, Ref<SkinShopCard> earlier,
                           Ref<SkinShopCard> selected) {
    Assets::HoldLoads(true);
    screen.SelectCard(earlier, false);
    game.Step();
    screen.SelectCard(selected, false);
    game.Step();
    Assets::HoldLoads(false);
    game.Advance(0.5);
}

TEST(SkinShopScreen, ModifierRecordsOfAnEarlierSelectionNeitherShowNorTakeThePanelsOfTheSelectedOutfit) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    GameUI::I->OpenScreen(GameScreenType::Characters);
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::Characters); }, 10));
    game.Advance(1.5);
    const Ref<SkinShopScreen> screen = GameUI::I->FindScreen<SkinShopScreen>(GameScreenType::Characters);
    ASSERT_TRUE(screen);
    const Ref<SkinShopCard> frost = CardOf(*screen, "Frost Ranger");
    const Ref<SkinShopCard> phoenix = CardOf(*screen, "Phoenix");
    const Ref<SkinShopCard> dreamer = CardOf(*screen, "Dreamer");
    ASSERT_TRUE(frost && phoenix && dreamer);
    // The models are at hand, so a selection reaches its modifiers at once and only their records wait.
    for (const Ref<SkinShopCard>& card : {frost, phoenix, dreamer}) {
        AssetManager::LoadTemplate<PawnSkin>(card->Data()->pawnSkinTemplateReference,
                                             Action<Template<PawnSkin>>::Unowned([](Template<PawnSkin>) {}), false);
    }
    game.Advance(0.1);
    const auto expectPhoenixShown = [&] {
        EXPECT_EQ(screen->SelectedCard(), phoenix);
        EXPECT_THAT(ShownModifiers(*screen), ElementsAre("SecondLifeEffectRecord"));
        EXPECT_EQ(screen->GetObject()->Find("outfitTitle")->GetComponent<Text>()->GetKey(), phoenix->Data()->title);
    };

    // Both records late, the earlier first: the pool has handed the earlier outfit's panel on to the phoenix.
    SelectDuringHeldLoads(game, *screen, frost, phoenix);
    expectPhoenixShown();

    // The phoenix's record is at hand now, so only the dreamer's comes late, after the phoenix's panel is up.
    screen->SelectCard(frost, false);
    game.Advance(0.5);
    SelectDuringHeldLoads(game, *screen, dreamer, phoenix);
    expectPhoenixShown();
    EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
}

}  // namespace
