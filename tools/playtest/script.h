#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// A line did not hold, or could not be carried out. The message says what was found.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One command of a play script.
struct Line {
    const std::string& Command() const { return words.front(); }
    std::size_t ArgumentCount() const { return words.size() - 1; }
    /// Arguments count from 0. These fail for one that is missing or of the wrong kind.
    const std::string& Text(std::size_t argument) const;
    float Number(std::size_t argument) const;
    int Integer(std::size_t argument) const;
    /// The position of the argument among the choices.
    std::size_t Choice(std::size_t argument, std::initializer_list<std::string_view> choices) const;

    /// "first_steps.play:12"
    std::string place;
    std::string source;
    std::vector<std::string> words;
};

/// Splits at blanks, but for those inside double quotes, and drops a comment. In quotes, a backslash protects the
/// next character.
std::vector<std::string> SplitWords(std::string_view text);

/// The commands of a script, with those of the scripts that it includes in their place.
/// `file` names the script in messages, and is where the paths of `include` start from.
std::vector<Line> ParseScript(std::string_view text, const std::filesystem::path& file);
std::string ReadScriptFile(const std::filesystem::path& file);

/// Takes out the line `touches-only`. A script that has it plays by touches alone, so it fails on the first line that
/// gives, moves or sets up what a player reaches only by playing.
void TakeTouchesOnly(std::vector<Line>& script);

}  // namespace Playtest
