#pragma once

#include <filesystem>

/// Where the content of this build lies on disk.
namespace ContentFolders {

/// The root of the checkout.
std::filesystem::path Project();
/// What people write: `content/`.
std::filesystem::path Authored();
/// What the content builder makes of it: `content/` in the build folder.
std::filesystem::path Generated();
/// The authored content as parsed, which the content builder writes beside what it generates.
std::filesystem::path Pack();
/// The meshes of the models as composed, which the content builder writes beside the pack.
std::filesystem::path ModelPackFile();
/// The distance fields of the glyphs that every text atlas starts with, which the content builder writes beside it.
std::filesystem::path GlyphPackFile();
/// The templates of the levels as built from their documents, which the content builder writes beside the pack.
std::filesystem::path ScenePackFile();
/// The SVG pictures as rasterised, which the content builder writes beside the pack.
std::filesystem::path PicturePackFile();

}  // namespace ContentFolders
