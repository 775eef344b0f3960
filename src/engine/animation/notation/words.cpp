/*
 * Breaks a value of the notation into words and hands them out from the front, as text or as
 * numbers. Readers try or take words in turn and finish with ExpectEnd, so that leftovers count as
 * faults too.
 */
#include "engine/animation/notation/words.h"

#include "engine/core/text.h"

namespace {

std::optional<float> NumberOf(std::string_view word) {
    if (const auto flag = ParseBool(word)) return *flag ? 1.0f : 0.0f;
    return ParseFloat(word);
}

std::string TextOf(const DataNode& value) {
    if (value.IsMap()) throw NotationError("expected words or numbers");
    // A scalar whose text is empty is written as JSON, so that it still yields a word.
    if (value.IsScalar()) return value.Text().empty() ? WriteJson(value) : value.Text();
    std::string text;
    for (const DataNode& item : value.Items()) text += TextOf(item) + ' ';
    return text;
}

}  // namespace

Words::Words(std::string_view text) : _words(Split(text, ' ')) {
    // Runs of blanks, and the one TextOf puts after each list item, leave empty words. They must
    // go, because an empty Peek means the end.
    std::erase(_words, "");
}

Words Words::Of(const DataNode& value) {
    return Words(TextOf(value));
}

bool Words::AtNumber() const {
    return NumberOf(Peek()).has_value();
}

std::string Words::Take() {
    if (Done()) throw NotationError("a word is missing at the end");
    return _words[_next++];
}

bool Words::Take(std::string_view word) {
    if (Peek() != word) return false;
    ++_next;
    return true;
}

float Words::TakeNumber() {
    const std::string word = Take();
    const auto number = NumberOf(word);
    if (!number) throw NotationError("expected a number, found '" + word + "'");
    return *number;
}

void Words::ExpectEnd() const {
    if (!Done()) throw NotationError("unexpected '" + _words[_next] + "'");
}
