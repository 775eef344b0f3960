#pragma once

#include <string>
#include <vector>

/// The faults of the content pack that the content builder writes: a YAML or JSON file of `content/`, or of what the
/// builder generates from it, that parses but is missing from it or packed with another text, and a packed file whose
/// values or catalogue addresses differ from those that its text gives.
std::vector<std::string> CheckContentPack();

/// The faults of the model pack that the content builder writes: one composed from other model files or another
/// palette than those of `content/`, and one whose meshes differ from those that the models give when composed anew,
/// or that leaves out a model or holds one more.
std::vector<std::string> CheckModelPack();

/// The faults of the glyph pack that the content builder writes: one that is missing, made from other faces or by
/// another rasteriser, or whose fields differ from those that the faces give.
std::vector<std::string> CheckGlyphPack();

/// The faults of the picture pack that the content builder writes: an SVG picture of the content that gives its size
/// and that it leaves out, holds with another text or with other pixels than rasterising gives, and one that it holds
/// and content no longer has.
std::vector<std::string> CheckPicturePack();

/// The faults of the scene pack that the content builder writes: one that is missing, a level's entry that is stale
/// (a file that its build read has changed since), and one whose template differs, object by object and field by
/// field, from the template that building the level from its documents gives.
std::vector<std::string> CheckScenePack();
