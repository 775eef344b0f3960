#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/physics.h"

/// One caller's last question to the colliders on some layers, with its answer: for a question asked every step about
/// things that mostly stand still, such as the ground under a character at rest. The question is put again only when
/// it differs from the last one or a collider on those layers has changed since (`Physics::Changes`), so the answer is
/// always the one that asking would give. `Question` compares with `==`, exactly.
template <class Question, class Answer>
class QueryMemo {
public:
    /// `ask` answers `question` when the kept answer does not hold.
    template <class Ask>
    const Answer& Get(const Question& question, LayerMask layers, Ask ask) {
        const std::uint64_t changes = Physics::Changes(layers);
        if (!_question || !(*_question == question) || _layers != layers || _changes != changes) {
            _answer = ask();
            _question = question;
            _layers = layers;
            // Asking does not change the colliders, so the count read before it still stands.
            _changes = changes;
        }
        return _answer;
    }

private:
    std::optional<Question> _question;
    LayerMask _layers;
    std::uint64_t _changes = 0;
    Answer _answer{};
};
