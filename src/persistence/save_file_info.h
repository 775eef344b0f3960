#pragma once

#include <string>

/// Where the file of a save record lies.
struct SaveFileInfo {
    static constexpr int NO_INDEX = -1;
    /// The index of a level record that is never written.
    static constexpr int UNSAVED_INDEX = -400;

    std::string directory;
    std::string path;
    std::string fileName;  ///< Without folder, index or extension.
    int index = NO_INDEX;

    std::string TemporaryPath() const { return path + ".temp"; }
    std::string BackupPath() const { return path + ".bac"; }
};
