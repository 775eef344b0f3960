#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/cipher.h"
#include "engine/data/data_tape.h"
#include "persistence/save_file_info.h"

/// A record as it was at a save check, on its way to the disk.
struct SaveSnapshot {
    enum class State { Taken, Prepared, Written };

    SaveFileInfo fileInfo;
    DataTape content;
    State state = State::Taken;
};

/// The enciphered files in the data folder. It holds no changing state, so any thread may use it.
class SaveFileStore {
public:
    SaveFileStore(std::string dataFolder, Cipher cipher)
        : _dataFolder(std::move(dataFolder)), _cipher(std::move(cipher)) {}

    SaveFileInfo GetFileInfo(std::string_view fileDirectory, std::string_view fileName,
                             int index = SaveFileInfo::NO_INDEX) const;
    /// False for a name from outside that would lead out of its folder.
    static bool IsSafeFileName(std::string_view fileName);

    std::string AESEncryption(std::string_view text) const { return _cipher.Encrypt(text); }
    std::string AESDecryption(std::string_view bytes) const { return _cipher.Decrypt(bytes); }

    /// Writes the temporary file. Failures are logged, but for a folder that cannot be made, which throws.
    void PrepareSaveFile(SaveSnapshot& snapshot) const;
    /// `PrepareSaveFile`, unless the file and its backup both hold the bytes of this snapshot already: then both stay
    /// as they are, as a write would leave them, and the snapshot counts as written.
    void PrepareOrKeepSaveFile(SaveSnapshot& snapshot) const;
    /// Puts a prepared file in place and keeps the one it replaces as the backup. Failures are logged.
    void WriteSaveFile(SaveSnapshot& snapshot) const;

    /// The JSON text of a file; none when there is no such file. Throws when it cannot be read or deciphered.
    std::optional<std::string> ReadText(const std::string& path) const;

    /// Where a batch that replaces a set of files as one lists them before the first is replaced.
    std::string JournalPath() const { return _dataFolder + "/SaveJournal.txt"; }
    /// Records that the prepared files of `written` are to replace theirs and the files of `deleted` to go. Throws.
    void WriteJournal(const std::vector<SaveSnapshot>& written, const std::vector<std::string>& deleted) const;
    /// Finishes the replacement that a journal lists, if there is one, and removes the journal. Without a journal
    /// nothing changes, so a set that was not yet listed in full stays the old one. Throws. `afterFile` runs after each
    /// file that it puts in place or deletes.
    void CompleteJournal(const std::function<void()>& afterFile = {}) const;

    /// With its temporary file and its backup.
    static void DeleteSaveFile(const std::string& path);
    static void DeleteSaveDirectory(const std::string& directory);

private:
    void Prepare(SaveSnapshot& snapshot, bool keepUnchanged) const;

    std::string _dataFolder;
    Cipher _cipher;
};
