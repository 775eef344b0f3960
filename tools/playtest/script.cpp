/*
 * Turns the text of a play script into one flat list of lines, already split into words, and
 * converts their arguments on request. ParseScript descends into an include at the point where it
 * stands, so the list is in the order of play. TakeTouchesOnly works on such a list, after the
 * includes are resolved. Trouble leaves as a Failure, to which AppendLines adds the place.
 */
#include "playtest/script.h"

#include <fstream>
#include <optional>

#include "engine/core/text.h"

namespace Playtest {

namespace {

// The outermost script has depth 0, so a chain of 16 includes is accepted and the 17th fails. This
// is what stops a script that includes itself.
constexpr int DEEPEST_INCLUDE = 16;

/// What a script of touches alone may not do.
constexpr std::string_view NOT_TOUCHES[] = {"give",  "home-stage", "level",    "place",    "call",
                                            "equip", "wear",       "reward",   "announce", "pet",
                                            "spawn", "content",    "start-on", "remote",   "scene"};

template <typename T>
T Parsed(std::optional<T> number, std::string_view text) {
    if (!number) throw Failure(Format("'{0}' is not a number", text));
    return *number;
}

void AppendLines(std::vector<Line>& lines, std::string_view text, const std::filesystem::path& file, int depth) {
    int number = 0;
    for (const std::string& source : Split(text, '\n')) {
        // The number also rises for blank lines and comments, so that the place matches the file.
        Line line{Format("{0}:{1}", file.string(), ++number), Trim(source)};
        try {
            line.words = SplitWords(source);
            // Command() and ArgumentCount() rely on at least one word, so an empty line must not
            // get into the list.
            if (line.words.empty()) continue;
            // A file of remote values or of content is named from this script's folder, as an included script is.
            if ((line.Command() == "remote" || line.Command() == "content") && line.ArgumentCount() == 1) {
                // An absolute path replaces the folder and so stays as written. Only the word
                // changes; `source` keeps the script's own text for messages.
                line.words[1] = (file.parent_path() / line.words[1]).string();
            }
            if (line.Command() != "include") {
                lines.push_back(std::move(line));
                continue;
            }
            if (depth == DEEPEST_INCLUDE) throw Failure("scripts include each other without end");
            const std::filesystem::path included = file.parent_path() / line.Text(0);
            AppendLines(lines, ReadScriptFile(included), included, depth + 1);
        } catch (const Failure& failure) {
            // Each level of include puts its place in front: "a.play:3: b.play:7: a quote is not
            // closed".
            throw Failure(Format("{0}: {1}", line.place, failure.what()));
        }
    }
}

}  // namespace

const std::string& Line::Text(std::size_t argument) const {
    if (argument >= ArgumentCount()) throw Failure("an argument is missing");
    // Word 0 is the command, so argument 0 is word 1.
    return words[argument + 1];
}

float Line::Number(std::size_t argument) const {
    return Parsed(ParseFloat(Text(argument)), Text(argument));
}

int Line::Integer(std::size_t argument) const {
    return Parsed(ParseInt(Text(argument)), Text(argument));
}

std::size_t Line::Choice(std::size_t argument, std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, Text(argument));
    if (found == choices.end()) throw Failure(Format("'{0}' is not one of {1}", Text(argument), Join(", ", choices)));
    return found - choices.begin();
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (!quoted && std::isspace(static_cast<unsigned char>(character))) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            if (character == '#') break;
            // The word starts before its first character is looked at, so `""` gives an empty
            // argument rather than none.
            words.emplace_back();
            inWord = true;
        }
        if (character == '"') {
            quoted = !quoted;
        } else {
            // Outside quotes a backslash is an ordinary character. Quotes may open inside a word:
            // `a"b c"d` is the single word `ab cd`.
            const bool escape = quoted && character == '\\' && i + 1 < text.size();
            words.back() += escape ? text[++i] : character;
        }
    }
    if (quoted) throw Failure("a quote is not closed");
    return words;
}

std::vector<Line> ParseScript(std::string_view text, const std::filesystem::path& file) {
    std::vector<Line> lines;
    AppendLines(lines, text, file, 0);
    return lines;
}

void TakeTouchesOnly(std::vector<Line>& script) {
    // The line counts wherever it stands, even in an included script, and binds the whole list.
    if (std::erase_if(script, [](const Line& line) { return line.Command() == "touches-only"; }) == 0) return;
    for (const Line& line : script) {
        if (std::ranges::find(NOT_TOUCHES, line.Command()) == std::end(NOT_TOUCHES)) continue;
        throw Failure(
            Format("{0}: '{1}' is no touch, and this script plays by touches only", line.place, line.Command()));
    }
}

std::string ReadScriptFile(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) throw Failure("there is no file " + file.string());
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace Playtest
