/*
 * Connects touch input with the tiles, the brush, the pointer and the walking unit. Each frame the
 * first touch is cast into the scene to find the hovered tile, and a touch that has just begun is
 * passed to that tile as a press. `OnTileClicked` then paints, places the unit or sends it off,
 * depending on the tool mode and on whether the unit has a tile yet.
 */
#include "travel/hexsphere/navigation_demo.h"

#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "travel/hexsphere/hexsphere.h"
#include "travel/hexsphere/mobile_unit.h"
#include "travel/hexsphere/navigation_manager.h"
#include "travel/hexsphere/planet_generator.h"
#include "travel/hexsphere/planet_tools.h"
#include "travel/hexsphere/pointer.h"
#include "travel/hexsphere/tile.h"

REGISTER_COMPONENT(NavigationDemo);

void NavigationDemo::Describe(Fields& fields) {
    fields("hexsphere", hexsphere);
    fields("navigation", navigation);
    fields("tools", tools);
    fields("unit", unit);
    fields.Optional("generator", generator);
}

void NavigationDemo::OnStarted() {
    Tile::OnTileClickedAction = {this, &NavigationDemo::OnTileClicked};
    if (generator) generator->GeneratePlanet();
}

void NavigationDemo::OnFrame() {
    if (Input::TouchCount() == 0) return Hover(nullptr);
    const Touch& touch = Input::GetTouch(0);
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(touch.position));
    Hover(hit ? hit->collider->GetComponent<Tile>() : nullptr);
    // Relies on `Hover` having run just before, so `_hovered` is the tile under this very touch.
    if (_hovered && touch.phase == TouchPhase::Began) _hovered->OnPointerDown();
}

void NavigationDemo::Hover(Ref<Tile> tile) {
    if (tile == _hovered) return;
    // The old tile must be left before the new one is entered. Both use the same pointer, so the
    // reverse order would hide the mark just shown.
    if (_hovered) _hovered->OnPointerExit();
    _hovered = tile;
    if (_hovered) _hovered->OnPointerEnter();
}

void NavigationDemo::OnTileClicked(Ref<Tile> tile) {
    if (tools->Mode != PlanetTools::ToolMode::Select) return tools->Paint(tile);
    Pointer::instance->setSelected(PointerStatus::SELECTED, tile->FaceCenter());
    // The first selected tile only places the unit, as there is no start for a path yet.
    if (!unit->currentTile) {
        unit->currentTile = tile;
        unit->GetTransform()->SetPose(tile->FaceCenter(), tile->GetTransform()->Rotation());
        return;
    }
    // Handed over on each click, because a new build replaces the list.
    navigation->setWorldTiles(hexsphere->tiles);
    const auto path = navigation->findPath(unit->currentTile, tile);
    // A unit on its way keeps its walk and its drawn line.
    if (!path || unit->moving) return;
    navigation->drawPath(*path);
    unit->moveOnPath(*path);
}
