/*
 * Checks how save files reach the disk and come back: naming, encryption, backups, and what is
 * left when a write fails or the process dies halfway. The tests hand snapshots to a SaveBatch,
 * which prepares temporary files through the store and then puts them in place of the old ones,
 * with the former file becoming the backup. Two tests fork a child that writes and kill it at
 * changing moments, then check the files from the parent. A batch that also names files to delete
 * is replaced as one set with the help of a journal, which has to be completed before the files
 * are read again.
 */
#include "persistence/store/save_file_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "persistence/save_version.h"
#include "persistence/store/file_steps.h"
#include "persistence/store/save_batch.h"

namespace fs = std::filesystem;

namespace {

SaveSnapshot Snap(const SaveFileInfo& file, DataNode content) {
    return {file, DataTape::Of(std::move(content))};
}

// Gives each test its own folder, a store on it and two files, one at the top and one with an
// index in a subfolder. Errors are captured, so that a test can demand exactly one or none.
class SaveFiles : public testing::Test {
protected:
    void Save(std::vector<SaveSnapshot> snapshots) { SaveBatch(store, std::move(snapshots)).ExecuteSave(); }

    // A missing file has no value, so reading it throws and fails the test.
    std::string Read(const std::string& path) const { return ParseJson(store.ReadText(path).value())->Text(); }

    void ExpectOneError(std::string_view beginning) {
        const auto errors = log.Take();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(beginning)) << errors[0];
    }

    // The order of these members matters: the store takes the folder's path, and the two files are
    // named by the store.
    TemporaryFolder folder;
    Log::Capture log;
    SaveFileStore store{folder.Path(), Cipher("0123456789abcdef0123456789abcdef", "fedcba9876543210")};
    SaveFileInfo main = store.GetFileInfo("", "SaveData");
    SaveFileInfo level = store.GetFileInfo("Levels", "Level", 3);
};

TEST(SaveVersion, ComparesNumberByNumber) {
    // Numbers are compared as numbers, so 6.9 comes before 6.10. A version that runs out of
    // numbers first is the older one, so 6.3 is before 6.3.0. An empty version is before nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"6.2", "6.3.0", true},      {"6.3", "6.3.0", true},    {"6.3.0", "6.3", false}, {"6.3", "6.3", false},
        {"6.3.5.1", "6.3.5", false}, {"6.9.0", "6.10.0", true}, {"", "6.3", false}};
    for (const auto& [stored, target, before] : cases)
        EXPECT_EQ(StoredBefore(stored, target), before) << stored << " " << target;
    EXPECT_THROW(StoredBefore("4.x.0", "5.0.0"), std::runtime_error);
}

TEST_F(SaveFiles, AreNamedByFolderNameAndIndex) {
    // The empty folder name leaves two slashes in a row, which the file system treats as one.
    EXPECT_EQ(main.path, folder.Path().string() + "//SaveData.json");
    EXPECT_EQ(level.path, folder.Path().string() + "/Levels/Level_3.json");
}

TEST_F(SaveFiles, HoldNothingButStandardCipherText) {
    Save({Snap(main, *ParseJson(R"({"savedVersion":"6.3.5"})"))});
    // Made with `openssl enc -aes-256-cbc -a`.
    EXPECT_EQ(ReadFileIfPresent(main.path), DecodeBase64("rM8cyMj7PiuFgWRxBtK9gmmxLdtnWuNmiuXM4Au+B30="));
}

TEST_F(SaveFiles, KeepThePreviousWriteAsTheBackup) {
    Save({Snap(level, "first")});
    // There was no earlier write to keep, so the backup exists but is empty.
    EXPECT_EQ(fs::file_size(level.BackupPath()), 0u);
    Save({Snap(level, "second")});
    EXPECT_EQ(Read(level.path), "second");
    EXPECT_EQ(Read(level.BackupPath()), "first");
    // Just the file and its backup; the temporary file is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(level.directory), {}), 2);
}

TEST_F(SaveFiles, StayAsTheyAreWhereTheyAndTheirBackupHoldTheBytesOfTheSaveAlready) {
    // A write puts a new file in place and turns the one before into the backup.
    const auto stamp = [](const std::string& path) {
        // A file put in place by renaming has another inode, so a rewrite shows even when the
        // content and the clock are the same.
        struct stat status{};
        stat(path.c_str(), &status);
        return std::pair(status.st_ino, fs::last_write_time(path));
    };
    Save({Snap(level, "same")});
    // The second save is needed to bring the same text into the backup too; only then may the
    // third be skipped.
    Save({Snap(level, "same")});
    const auto file = stamp(level.path);
    const auto backup = stamp(level.BackupPath());
    SaveBatch batch(store, {Snap(level, "same")});
    batch.ExecuteSave();
    // A skipped write still counts as written for whoever asked for it.
    EXPECT_EQ(batch.Snapshots().at(0).state, SaveSnapshot::State::Written);
    EXPECT_EQ(stamp(level.path), file);
    EXPECT_EQ(stamp(level.BackupPath()), backup);
    EXPECT_FALSE(fs::exists(level.TemporaryPath()));

    // Where the backup holds something else, or is lost, the same text is written again, so that the backup ends
    // as a write leaves it.
    Save({Snap(level, "other")});
    // After the first save of this text the backup still holds "same", so the second one has to
    // write.
    Save({Snap(level, "other")});
    EXPECT_EQ(Read(level.BackupPath()), "other");
    fs::remove(level.BackupPath());
    Save({Snap(level, "other")});
    EXPECT_EQ(Read(level.path), "other");
    EXPECT_EQ(Read(level.BackupPath()), "other");
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(SaveFiles, AreReadWithoutTheCipherOnlyInOldFormats) {
    for (const char* old : {R"({"savedVersion":"3.0.1"})", R"({"saveVersion":"2.0.0"})"}) {
        EXPECT_EQ(store.ReadText(folder.Write("old.json", old)), old);
    }
    // Plain text that claims a current version is refused, so a file cannot be edited by simply
    // leaving out the cipher.
    EXPECT_ANY_THROW(store.ReadText(folder.Write("edited.json", R"({"savedVersion":"6.3.5","i2":9999})")));
    // Cipher text holds at least one block of padding: a file cut to nothing is damaged, not an empty text.
    EXPECT_THROW(store.ReadText(folder.Write("emptied.json", "")), std::runtime_error);
}

TEST_F(SaveFiles, AreNotReplacedByAStaleOrMissingTemporaryFile) {
    Save({Snap(main, "first")});
    Save({Snap(main, "second")});
    SaveSnapshot snapshot = Snap(main, "third");
    folder.Write("SaveData.json.temp", "left by a crash");
    // Nothing was prepared for this snapshot, so the leftover must not be taken for its content.
    // The step passes without an error; the single one expected below comes from the second
    // attempt.
    store.WriteSaveFile(snapshot);

    store.PrepareSaveFile(snapshot);
    // Now the file was prepared but its temporary file is lost. Neither the file nor its backup
    // may be moved before that is noticed.
    fs::remove(main.TemporaryPath());
    store.WriteSaveFile(snapshot);
    ExpectOneError("Couldn't write save file in");
    EXPECT_EQ(Read(main.path), "second");
    EXPECT_EQ(Read(main.BackupPath()), "first");
}

TEST_F(SaveFiles, AreAllLeftAloneWhenAFolderCannotBeMade) {
    Save({Snap(main, "first")});
    // A plain file under the folder's name keeps the folder from being created.
    folder.Write("Levels", "a file in the way");
    Save({Snap(main, "second"), Snap(level, "level")});
    ExpectOneError("Failed to prepare save files!");
    // The main file could have been written, but a failure to prepare the folders stops the whole
    // batch.
    EXPECT_EQ(Read(main.path), "first");
}

TEST_F(SaveFiles, SurviveADiskThatFillsUpMidWrite) {
    Save({Snap(main, "first")});
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered; the hard one stays, so that the old value can be set again
    // afterwards.
    const rlimit tight{100'000, before.rlim_max};
    // A write beyond the size limit raises this signal, which ends the process by default.
    // Ignored, it lets the write fail with an error, as on a full disk.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Save({Snap(main, std::string(200'000, 'x')), Snap(level, "small")});
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);

    ExpectOneError("Couldn't write temporary save file in");
    EXPECT_EQ(Read(main.path), "first");
    EXPECT_FALSE(fs::exists(main.TemporaryPath()));
    // Only the file that failed is given up; the other one in the batch is still written.
    EXPECT_EQ(Read(level.path), "small");
}

TEST_F(SaveFiles, HoldTheLastOrThePreviousWriteWheneverTheProcessIsKilled) {
    const auto textOf = [](int number) { return Format("{0};{1}", number, std::string(20'000, 'x')); };
    // Compares the whole text and not just the number, so that a file cut short or mixed from two
    // writes is noticed.
    const auto numberIn = [&](const std::string& path) {
        const std::string text = Read(path);
        const int number = ParseInt(Split(text, ';').front()).value();
        EXPECT_TRUE(text == textOf(number));
        return number;
    };
    for (int number : {0, 1}) Save({Snap(main, textOf(number)), Snap(level, textOf(number))});

    // The fixed seed gives the same delays on each run, though not the same point of interruption.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const int before = numberIn(main.path);
        // The last kill may have left the level one number behind, so both files start the round
        // on the same number.
        Save({Snap(level, textOf(before))});
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop; the kill ends it, somewhere within a write or
            // between two.
            for (int number = before + 1;; ++number) Save({Snap(main, textOf(number)), Snap(level, textOf(number))});
        }
        usleep(random() % 8000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const int newest = numberIn(main.path);
        ASSERT_GE(newest, before);
        // These two files are not replaced as one set, so the main file may be one write ahead.
        ASSERT_LE(newest - numberIn(level.path), 1);
        ASSERT_LE(numberIn(main.BackupPath()), newest);
    }
    EXPECT_GT(numberIn(main.path), 1) << "no child got as far as a write";
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(SaveFiles, ReplacedAsOneSetHoldTheOldSetOrTheNewWheneverTheProcessIsKilled) {
    const SaveFileInfo kept = store.GetFileInfo("Levels", "Kept");
    const SaveFileInfo added = store.GetFileInfo("Levels", "Added");
    const SaveFileInfo dropped = store.GetFileInfo("Levels", "Dropped");
    const std::string bulk(20'000, 'x');
    const auto oldSet = [&] {
        Save({Snap(main, "old" + bulk), Snap(kept, "old" + bulk), Snap(dropped, "old" + bulk)});
        // The old set has no such file, but an earlier round may have put it there.
        SaveFileStore::DeleteSaveFile(added.path);
    };
    const auto replace = [&] {
        // The list of files to delete makes the batch a replacement of the whole set: three files
        // are written and one goes, or nothing changes.
        SaveBatch(store, {Snap(main, "new" + bulk), Snap(kept, "new" + bulk), Snap(added, "new" + bulk)},
                  {dropped.path})
            .ExecuteSave();
    };
    const auto readable = [&](const SaveFileInfo& file) {
        try {
            return store.ReadText(file.path).has_value();
        } catch (const std::exception&) {
            return false;  // A new file that was only begun is empty: the loader falls back to a fresh record.
        }
    };

    std::mt19937 random(2);
    int oldOnes = 0, newOnes = 0;
    for (int round = 0; round < 150; ++round) {
        oldSet();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            replace();
            // Leaves without running destructors or the rest of the test program, which would
            // remove the folder the parent still uses.
            _exit(0);
        }
        // Up to 40 milliseconds, so that some children die early and others have finished. Killing
        // one that has already exited does no harm, since it is not reaped until the next step.
        usleep(random() % 40000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        store.CompleteJournal();  // What the next start does before it loads anything.
        EXPECT_FALSE(fs::exists(store.JournalPath()));
        // The first three letters tell which set the main file belongs to, and all other files
        // must agree with it.
        const std::string side = Read(main.path).substr(0, 3);
        ASSERT_EQ(Read(kept.path), side + bulk) << round;
        if (side == "new") {
            ++newOnes;
            ASSERT_EQ(Read(added.path), "new" + bulk) << round;
            ASSERT_FALSE(fs::exists(dropped.path)) << round;
        } else {
            ++oldOnes;
            ASSERT_EQ(side, "old");
            ASSERT_FALSE(readable(added)) << round;
            ASSERT_EQ(Read(dropped.path), "old" + bulk) << round;
        }
    }
    // Both outcomes have to occur, or the kills came too early or too late to prove anything.
    EXPECT_GT(oldOnes, 0);
    EXPECT_GT(newOnes, 0);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(SaveFiles, ReplacedAsOneSetStayOldWhenANewFileCannotBePrepared) {
    Save({Snap(main, "old"), Snap(level, "old")});
    const SaveFileInfo blocked = store.GetFileInfo("Blocked", "Record");
    folder.Write("Blocked", "a file where the folder should be");
    // One file that cannot be prepared holds back the whole set, including the deletion: the level
    // is named for both and stays as it was.
    SaveBatch(store, {Snap(main, "new"), Snap(level, "new"), Snap(blocked, "new")}, {level.path}).ExecuteSave();
    EXPECT_EQ(Read(main.path), "old");
    EXPECT_EQ(Read(level.path), "old");
    EXPECT_FALSE(fs::exists(store.JournalPath()));
    EXPECT_FALSE(log.Take().empty());
}

}  // namespace
