/*
 * Gathers what play scripts spawn and then loads it, in two calls. `AddPlayScenes` adds the
 * scripts' texts to the content and returns the addresses to load; `LoadPlayScenes` takes them
 * afterwards and returns the faults. The first opens no capture, so its caller must.
 */
#include "content_check/play_scenes.h"

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "playtest/script.h"

std::vector<std::string> AddPlayScenes(const std::filesystem::path& scripts) {
    std::vector<std::string> addresses;
    if (!std::filesystem::is_directory(scripts)) return addresses;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scripts)) {
        if (entry.is_regular_file() && entry.path().extension() == ".play") files.push_back(entry.path());
    }
    // Folder walks have no fixed order; sorting makes texts and addresses arrive alike on each
    // run.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const std::string name = std::filesystem::relative(file, scripts.parent_path().parent_path()).string();
        int number = 0;
        for (const std::string& source : Split(Playtest::ReadScriptFile(file), '\n')) {
            // Counted before any line is skipped, so that the number is the line's own, from 1.
            ++number;
            const std::vector<std::string> words = Playtest::SplitWords(source);
            if (words.size() == 2 && words.front() == "content") {
                // The path is taken from the script's own folder.
                const std::filesystem::path documents = file.parent_path() / words[1];
                Guarded(Format("{0}:{1}", name, number),
                        [&] { Content::AddText(documents.string(), Playtest::ReadScriptFile(documents)); });
                continue;
            }
            if (words.size() < 2 || words.front() != "spawn") continue;
            if (!words[1].starts_with('{')) {
                addresses.push_back(words[1]);
                continue;
            }
            addresses.push_back(Format("{0}:{1}", name, number));
            Content::AddText(addresses.back(), words[1]);
        }
    }
    return addresses;
}

std::vector<std::string> LoadPlayScenes(const std::vector<std::string>& addresses) {
    Log::Capture log;
    for (const std::string& address : addresses) {
        Guarded(address, [&] {
            if (!Assets::FindTemplate(address)) Log::Error("A play script spawns '{}', which is no template", address);
        });
    }
    return log.Take();
}
