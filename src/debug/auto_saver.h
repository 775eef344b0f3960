#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Fields;

/// A snapshot of the most important save records, in plain text: also the format of its file.
struct AutoSave {
    void Describe(Fields& fields);

    std::string g;  ///< The game save's JSON text.
    std::string h;  ///< The home save's.
    std::string i;  ///< The item save's.
    std::string r;  ///< The resource save's.
    std::string q;  ///< The quest save's.
    std::string s;  ///< The skin save's.
    std::string c;  ///< The challenge save's.
    /// The current level save's, then the previous one's when one is loaded.
    std::vector<std::string> l;

    const std::string& GameDataString() const { return g; }
    const std::vector<std::string>& LevelsDataString() const { return l; }
};

/// Writes, lists, reads and deletes the snapshots in the folder "AutoSave" of the data folder.
class AutoSaver {
public:
    static std::filesystem::path AutoSaveFolderPath();

    /// Writes one snapshot of the records in memory, named by the device's local time.
    static void CreateAutoSave();
    /// Refreshes the list of snapshots.
    static void GetAllAutoSaves();
    static const std::vector<std::string>& SaveFileNames() { return _saveFileNames; }
    /// The snapshot at a place of the list; none when it is gone or does not parse.
    static std::optional<AutoSave> GetAutoSave(int index);
    /// Empties the list and deletes the folder with everything in it.
    static void DeleteAll();
    /// Writes through a ".temp" file beside it, which then takes the file's place; failures are logged.
    static void WriteSaveWithBackup(const std::filesystem::path& path, std::string_view contents);

private:
    static inline std::vector<std::filesystem::path> _saveFiles;
    static inline std::vector<std::string> _saveFileNames;
};
