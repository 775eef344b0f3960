/*
 * Builds the paths of save files and moves their content between snapshots and enciphered files. A
 * plain save goes from Prepare, which writes a temporary file, to WriteSaveFile, which puts it in
 * place; the snapshot's state links the two. For a set of files, the journal takes the place of
 * the second step: WriteJournal lists the prepared files and CompleteJournal works the list off,
 * in a way that can be taken up again after a stop halfway. ReadText goes the other way and also
 * accepts old unenciphered files.
 */
#include "persistence/store/save_file_store.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/data_tape.h"
#include "engine/data/fields.h"
#include "persistence/save_version.h"
#include "persistence/store/file_steps.h"
#include "persistence/store/record_json.h"

namespace {

struct VersionHeader {
    std::optional<std::string> savedVersion;

    void Describe(Fields& fields) { fields("savedVersion", savedVersion); }
};

/// Only formats before 4.0 were ever stored without the cipher.
bool IsPlainLegacyText(std::string_view bytes) {
    if (!LooksLikeJsonObject(bytes)) return false;
    try {
        VersionHeader header;
        ReadJson(bytes, header);
        return IsLegacyVersion(header.savedVersion);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

SaveFileInfo SaveFileStore::GetFileInfo(std::string_view fileDirectory, std::string_view fileName, int index) const {
    const std::string directory = Format("{0}/{1}", _dataFolder, fileDirectory);
    // For directory "slots", name "hero" and index 2 the path ends in slots/hero_2.json; with
    // NO_INDEX it ends in slots/hero.json.
    const std::string suffix = index == SaveFileInfo::NO_INDEX ? "" : Format("_{0}", index);
    return {directory, Format("{0}/{1}{2}.json", directory, fileName, suffix), std::string(fileName), index};
}

bool SaveFileStore::IsSafeFileName(std::string_view fileName) {
    // The length is given because the third character is a NUL: taken from the bare literal, the
    // view would end before it, and names with a NUL would pass.
    constexpr std::string_view FORBIDDEN{"/\\\0", 3};
    return !fileName.empty() && fileName.find_first_of(FORBIDDEN) == std::string_view::npos &&
           !ContainsText(fileName, "..");
}

namespace {

/// Whether the file and its backup both hold these bytes already; false where either cannot be read.
bool HeldByFileAndBackup(const SaveFileInfo& file, const std::string& bytes) {
    try {
        // A missing file compares unequal even to empty bytes. If the file holds A and B is saved
        // three times, the first write leaves B with backup A, the second B with backup B, and
        // only the third is skipped.
        return ReadFileIfPresent(file.path) == bytes && ReadFileIfPresent(file.BackupPath()) == bytes;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void SaveFileStore::Prepare(SaveSnapshot& snapshot, bool keepUnchanged) const {
    const SaveFileInfo& file = snapshot.fileInfo;
    std::filesystem::create_directories(file.directory);
    std::string bytes;
    // The steps are chained: the first that fails ends the work and leaves the state as it was,
    // which is how the callers learn of it.
    const bool encrypted = TryFileStep("Couldn't create save file in {0}! Exception: {1}", file.path,
                                       [&] { CreateFileIfMissing(file.path); }) &&
                           TryFileStep("Couldn't encrypt save in {0}! Exception: {1}", file.path,
                                       [&] { bytes = AESEncryption(WriteJson(snapshot.content)); });
    // Most records are marked again and again with nothing changed: where a write would leave the file and its
    // backup as they are, none is made.
    if (encrypted && keepUnchanged && HeldByFileAndBackup(file, bytes)) {
        snapshot.state = SaveSnapshot::State::Written;
        return;
    }
    const bool prepared = encrypted && TryFileStep("Couldn't write temporary save file in {0}! Exception: {1}",
                                                   file.path, [&] { WriteTemporaryFile(file, bytes); });
    if (prepared) snapshot.state = SaveSnapshot::State::Prepared;
}

void SaveFileStore::PrepareSaveFile(SaveSnapshot& snapshot) const {
    Prepare(snapshot, false);
}

void SaveFileStore::PrepareOrKeepSaveFile(SaveSnapshot& snapshot) const {
    Prepare(snapshot, true);
}

void SaveFileStore::WriteSaveFile(SaveSnapshot& snapshot) const {
    // Passes over snapshots that failed to prepare as well as those that Prepare found unchanged
    // and already marked as written.
    if (snapshot.state != SaveSnapshot::State::Prepared) return;
    const SaveFileInfo& file = snapshot.fileInfo;
    if (TryFileStep("Couldn't write save file in {0}! Exception: {1}", file.path,
                    [&] { ReplaceKeepingBackup(file); })) {
        snapshot.state = SaveSnapshot::State::Written;
    }
}

namespace {

constexpr std::string_view JOURNAL_HEADER = "save journal 1";

}  // namespace

void SaveFileStore::WriteJournal(const std::vector<SaveSnapshot>& written,
                                 const std::vector<std::string>& deleted) const {
    // Paths are listed relative to the data folder, since CompleteJournal joins them to it again:
    // a file slots/hero.json in that folder becomes the line "W slots/hero.json".
    const auto relative = [this](const std::string& path) {
        return std::filesystem::path(path).lexically_relative(_dataFolder).generic_string();
    };
    std::string text = Format("{0}\n", JOURNAL_HEADER);
    for (const SaveSnapshot& snapshot : written) text += Format("W {0}\n", relative(snapshot.fileInfo.path));
    for (const std::string& path : deleted) text += Format("D {0}\n", relative(path));
    const SaveFileInfo journal{_dataFolder, JournalPath()};
    // The journal gets its real name only after its text is written, because its mere presence
    // tells CompleteJournal that the new set is to be put in place.
    WriteTemporaryFile(journal, text);
    std::filesystem::rename(journal.TemporaryPath(), journal.path);
}

void SaveFileStore::CompleteJournal(const std::function<void()>& afterFile) const {
    const std::optional<std::string> text = ReadFileIfPresent(JournalPath());
    if (!text) return;
    const std::vector<std::string> lines = Split(*text, '\n');
    if (lines.empty() || lines.front() != JOURNAL_HEADER) throw std::runtime_error("The save journal is unreadable.");
    for (const std::string& line : lines) {
        // Skips the header, whose second character is no space, and the empty piece after the last
        // line break.
        if (line.size() < 3 || line[1] != ' ') continue;
        const std::filesystem::path path = std::filesystem::path(_dataFolder) / line.substr(2);
        const SaveFileInfo file{path.parent_path().string(), path.string()};
        // A listed file without its temporary file is taken as put in place by an earlier run that
        // was cut short, so going through the list again does not replace it twice.
        if (line[0] == 'W' && std::filesystem::exists(file.TemporaryPath())) {
            ReplaceKeepingBackup(file);
        } else if (line[0] == 'D') {
            DeleteSaveFile(file.path);
        } else {
            continue;
        }
        if (afterFile) afterFile();
    }
    // Goes last: while the journal is there, a run that stopped or threw can be repeated from the
    // top.
    std::filesystem::remove(JournalPath());
}

std::optional<std::string> SaveFileStore::ReadText(const std::string& path) const {
    std::optional<std::string> bytes = ReadFileIfPresent(path);
    if (!bytes || IsPlainLegacyText(*bytes)) return bytes;
    return AESDecryption(*bytes);
}

void SaveFileStore::DeleteSaveFile(const std::string& path) {
    const SaveFileInfo file{.path = path};
    // Removing a file that does not exist is no error, so a repeated "D" line of the journal does
    // no harm.
    for (const std::string& each : {path, file.TemporaryPath(), file.BackupPath()}) std::filesystem::remove(each);
}

void SaveFileStore::DeleteSaveDirectory(const std::string& directory) {
    std::filesystem::remove_all(directory);
}
