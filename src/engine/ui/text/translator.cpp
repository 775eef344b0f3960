/*
 * Keeps one translator for the whole process, together with the event that reports a change of
 * language. `Install` stores the translator before it raises the event, so a listener that
 * translates its key at once already gets the new language.
 */
#include "engine/ui/text/translator.h"

#include "engine/core/immortal.h"

namespace {

struct Language {
    Translator translator;
    SceneEvent<> onChanged;
};

}  // namespace

void Translator::Install(Translator translator) {
    ProcessWide<Language>().translator = std::move(translator);
    LanguageChanged();
}

void Translator::LanguageChanged() {
    OnLanguageChanged().Raise();
}

std::string Translator::Translate(std::string_view key) {
    const auto& installed = ProcessWide<Language>().translator.translate;
    return installed ? installed(key) : std::string(key);
}

bool Translator::Knows(std::string_view key) {
    const auto& installed = ProcessWide<Language>().translator.knows;
    return !installed || installed(key);
}

SceneEvent<>& Translator::OnLanguageChanged() {
    return ProcessWide<Language>().onChanged;
}
