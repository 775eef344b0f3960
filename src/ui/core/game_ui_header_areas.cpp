#include <cstdint>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/tree_changes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "home/editor/home_editor_screen.h"
#include "home/quests/home_quest_panel.h"
#include "progression/objectives/objective_panel.h"
#include "progression/objectives/objective_resource_panel.h"
#include "progression/prestige/character_panel.h"
#include "purchases/tickets/ticket_panel.h"
#include "ui/core/game_screen.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/custom_button.h"

namespace {

/// The buttons of a gameplay screen, each with its rectangle on the screen as last measured.
struct HudButtons {
    Ref<SceneObject> screen;
    std::uint64_t foundAt = 0;  ///< `TreeChanges::Count` when they were found.
    std::vector<Ref<CustomButton>> buttons;
    std::vector<UiInspector::MeasuredRect> rects;
};

/// Found again only once the tree has changed: until then the search would find the same buttons in the same order.
HudButtons& ButtonsOf(const Ref<SceneObject>& screen) {
    HudButtons& found = ProcessWide<HudButtons>();
    if (found.screen != screen || found.foundAt != TreeChanges::Count()) {
        found.buttons = screen->GetComponentsInChildren<CustomButton>();
        found.rects.assign(found.buttons.size(), {});
        found.screen = screen;
        found.foundAt = TreeChanges::Count();
    }
    return found;
}

/// The texts and buttons of the main menu, found again only once the tree has changed.
struct MenuParts {
    Ref<SceneObject> screen;
    std::uint64_t foundAt = 0;
    std::vector<Ref<SceneObject>> parts;
};

const std::vector<Ref<SceneObject>>& PartsOf(const Ref<SceneObject>& screen) {
    MenuParts& found = ProcessWide<MenuParts>();
    if (found.screen != screen || found.foundAt != TreeChanges::Count()) {
        found.parts.clear();
        for (const Ref<Text>& text : screen->GetComponentsInChildren<Text>()) found.parts.push_back(text->GetObject());
        for (const Ref<CustomButton>& button : screen->GetComponentsInChildren<CustomButton>())
            found.parts.push_back(button->GetObject());
        found.screen = screen;
        found.foundAt = TreeChanges::Count();
    }
    return found.parts;
}

}  // namespace

std::vector<Rect> GameUI::HeaderAreas() const {
    std::vector<Ref<SceneEntity>> parts{resourcePanel, ticketPanel, characterPanel};
    if (const Ref<GameplayScreen> hud = GetGameplayScreen<GameplayScreen>()) {
        if (const Ref<ObjectivePanel> objective = hud->GetObjectivePanel()) {
            parts.emplace_back(objective);
            parts.emplace_back(objective->ResourceRows());
        }
        // The home planet's quest card, also while the editor holds it.
        if (const Ref<HomeQuestPanel> quest = hud->GetHomeQuestPanel()) parts.emplace_back(quest);
    }
    // Each part keeps its rectangle from the last look, as the HUD's buttons do.
    auto& measured = ProcessWide<std::vector<UiInspector::MeasuredRect>>();
    if (measured.size() < parts.size()) measured.resize(parts.size());
    std::vector<Rect> areas;
    areas.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const Ref<SceneObject> node = parts[i] ? parts[i]->GetObject() : nullptr;
        if (!node || !node->ActiveInHierarchy()) continue;
        const Ref<RectTransform> rect = RectOf(node);
        const std::optional<Rect> area = rect ? measured[i].Of(*rect) : std::nullopt;
        if (area && area->width > 0 && area->height > 0) areas.push_back(*area);
    }
    return areas;
}

const std::vector<Rect>& GameUI::HudAreas() const {
    if (_hudAreasFrame == Time::Frame()) return _hudAreas;
    _hudAreasFrame = Time::Frame();
    _hudAreas = HeaderAreas();
    if (const auto editor = FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor)) {
        for (const Ref<SceneObject>& part : {editor->TitleBar(), editor->CardRow()}) {
            const std::optional<Rect> area =
                part && part->ActiveInHierarchy() ? UiInspector::ScreenRect(part) : std::optional<Rect>{};
            if (area && area->width > 0 && area->height > 0) _hudAreas.push_back(*area);
        }
    }
    // The main menu's name of the game, its tagline, the planet's name and its buttons, over the planet that it shows.
    if (const auto menu = FindScreen<GameScreen>(GameScreenType::MainMenu);
        menu && menu->GetObject()->ActiveInHierarchy()) {
        for (const Ref<SceneObject>& part : PartsOf(menu->GetObject())) {
            if (!part->ActiveInHierarchy() || CanvasGroup::AlphaOf(*part) <= 0.01f) continue;
            const std::optional<Rect> area = UiInspector::ScreenRect(part);
            if (area && area->width > 0 && area->height > 0) _hudAreas.push_back(*area);
        }
    }
    const Ref<GameplayScreen> hud = GetGameplayScreen<GameplayScreen>();
    if (!hud || !hud->GetObject()->ActiveInHierarchy()) return _hudAreas;
    HudButtons& found = ButtonsOf(hud->GetObject());
    for (size_t i = 0; i < found.buttons.size(); ++i) {
        const Ref<CustomButton>& button = found.buttons[i];
        // A button faded out, such as an offer's before it has one to show, is no part of the HUD that a label hides.
        if (!button->Enabled() || CanvasGroup::AlphaOf(*button) <= 0.01f) continue;
        const Ref<RectTransform> rect = RectOf(button->GetObject());
        const std::optional<Rect> area = rect ? found.rects[i].Of(*rect) : std::nullopt;
        if (area && area->width > 0 && area->height > 0) _hudAreas.push_back(*area);
    }
    return _hudAreas;
}
