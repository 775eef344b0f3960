/*
 * Turns each recipe under the planets folder into the documents of a level: its scene, its maps
 * and its records. The recipe is checked and laid out first, and the writers then work from that
 * one layout. A single catalogue is passed through all the planets, gathers the addresses of their
 * records and is written last, so an error in one recipe leaves it unwritten.
 */
#include "content_builder/build_step.h"
#include "content_builder/planets/home_writer.h"
#include "content_builder/planets/maps.h"
#include "content_builder/planets/nodes.h"
#include "content_builder/planets/scene_writer.h"
#include "engine/assets/content.h"
#include "engine/core/text.h"

namespace Planets {
namespace {

constexpr std::string_view RECIPE_FOLDER = "planets/";

void WriteDocument(BuildContext& context, const DataNode& document) {
    // The file follows the address without its `.asset`: `Levels/Catalogue` is written to
    // `Levels/Catalogue.json`.
    context.Write(ReplaceAll(document["address"].Text(), ".asset", "") + ".json", WriteJson(document));
}

/// Writes one of a level's records and lists it in the catalogue.
void WriteRecord(BuildContext& context, const Recipe& recipe, const std::string& kind, const DataNode& fields,
                 DataNode& list) {
    DataNode record = Map({{"address", RecordAddress(kind, recipe.id)}, {"asset", kind}});
    record.Merge(fields);
    WriteDocument(context, record);
    list.Append(record["address"]);
}

void BuildPlanet(BuildContext& context, const Recipe& recipe, DataNode& catalogue) {
    // Comes before the layout, so a recipe that cannot be played through throws before anything of
    // it is written.
    CheckProgression(recipe);
    const Layout layout(recipe);
    DataNode scene = SceneWriter(layout).Write();
    // A reference into the scene, so the map addresses set below must be in place before the scene
    // is written.
    DataNode& level = scene.At(recipe.levelClass);
    // The home planet is one area of tiles that the player raises himself: a map of its areas would show a single
    // cell at 0 %, so it has none, and the HUD shows no map button there.
    const bool mapped = !recipe.home;
    // An address that the scene already gives is kept; the default only fills a gap.
    if (mapped && !level.Has("simpleMapTemplate")) level.Set("simpleMapTemplate", SimpleMapAddress(recipe.id));
    if (mapped && !level.Has("levelMapTemplate")) level.Set("levelMapTemplate", LevelMapAddress(recipe.id));
    WriteDocument(context, scene);
    if (recipe.home) {
        const HomeWriter home(layout);
        for (int stage = 0; stage < recipe.home->stages; ++stage) {
            context.Write(Format("models/HomePlanet/Stage{0}.json", stage), WriteJson(home.StageModels(stage)));
        }
    }
    const MapWriter maps(layout);
    if (mapped) {
        WriteDocument(context, maps.SimpleMap());
        WriteDocument(context, maps.LevelMap());
        WriteDocument(context, maps.Legend());
    }

    const std::string& id = recipe.id;
    DataNode planet = Map(
        {{"levelRecord", RecordAddress("LevelRecord", id)}, {"radius", layout.GetGrid().Round() ? recipe.radius : 0}});
    // Merged after the defaults, so that the recipe's own planet fields are laid over them.
    if (recipe.planet.IsMap()) planet.Merge(recipe.planet);
    WriteRecord(context, recipe, "LevelRecord", Map({{"id", id}, {"saveID", id}, {"sceneID", id}}),
                catalogue.At("levelRecords"));
    WriteRecord(context, recipe, "SceneRecord", Map({{"sceneKey", id}, {"sceneReference", "Levels/" + id}}),
                catalogue.At("sceneRecords"));
    WriteRecord(context, recipe, "LevelPlanetData", planet, catalogue.At("planetDataCollection"));
}

void BuildPlanets(BuildContext& context) {
    Content::Mount(context.Authored());
    DataNode catalogue = Map({{"address", "Levels/Catalogue"}, {"abstract", true}});
    for (const std::string& address : Content::Addresses()) {
        if (!address.starts_with(RECIPE_FOLDER)) continue;
        const DataNode* document = Content::Find(address);
        if (!document) throw RecipeError(address + " cannot be read");
        // Abstract documents serve others as a base and make no planet themselves.
        if ((*document)["abstract"].Bool()) continue;
        try {
            // The temporary recipe lives until the call returns, which the layout needs, as it
            // keeps a reference to it.
            BuildPlanet(context, Recipe::From(Content::Expand(*document)), catalogue);
        } catch (const RecipeError& error) {
            // Adds the file to the message, since the errors thrown further down name only
            // regions, elements or fields.
            throw RecipeError(Format("{0}: {1}", document->location.file, error.what()));
        }
    }
    WriteDocument(context, catalogue);
}

const RegisterBuildStep PLANETS({"planets", {"planets", "elements"}, BuildPlanets});

}  // namespace
}  // namespace Planets
