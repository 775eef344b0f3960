/*
 * Joins each path from one of two roots, `PROJECT_FOLDER` and `GENERATED_CONTENT_FOLDER`, without
 * looking at the disk, so a path comes back whether or not anything lies there and the caller must
 * meet a missing file.
 */
#include "engine/assets/content_folders.h"

namespace ContentFolders {

std::filesystem::path Project() {
    return PROJECT_FOLDER;
}

std::filesystem::path Authored() {
    return Project() / "content";
}

std::filesystem::path Generated() {
    return GENERATED_CONTENT_FOLDER;
}

std::filesystem::path Pack() {
    return Generated() / "content.pack";
}

std::filesystem::path ModelPackFile() {
    return Generated() / "models.pack";
}

std::filesystem::path ScenePackFile() {
    return Generated() / "scenes.pack";
}

std::filesystem::path GlyphPackFile() {
    return Generated() / "glyphs.pack";
}

std::filesystem::path PicturePackFile() {
    return Generated() / "pictures.pack";
}

}  // namespace ContentFolders
