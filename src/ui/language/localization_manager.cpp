/*
 * Loads the text table once and fills text components from it. The first manager to claim the
 * instance survives scene loads, reads the table and settles the language. LocalizedText asks that
 * instance for its key, then applies its letter case and sets the text.
 */
#include "ui/language/localization_manager.h"

#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "platform/device/device.h"

namespace Localization {

REGISTER_COMPONENT(LocalizationManager);
REGISTER_COMPONENT(LocalizedText);

namespace {

constexpr char TABLE_FILE[] = "Localization/Localization.json";
const bool TABLE_FOLDER_RESERVED = Content::ReserveFolder("Localization/");

}  // namespace

void LocalizationManager::Describe(Fields& fields) {
    fields("enableLocalization", enableLocalization);
    fields("debugLanguageOn", debugLanguageOn);
    fields("debugLanguage", debugLanguage);
}

void LocalizationManager::OnCreated() {
    // A manager that does not get the instance neither persists nor loads the table.
    if (!ClaimInstance(Instance)) return;
    GetObject()->KeepAcrossScenes();
    if (enableLocalization) LoadTable();
}

void LocalizationManager::LoadTable() {
    const std::optional<std::string> text = Content::ReadFile(TABLE_FILE);
    // The table is optional: without it the list stays empty and each lookup gives the missing
    // text.
    if (!text) return;
    if (const auto error = Json::Overwrite(_localizedData, *text)) Log::Error("{}: {}", TABLE_FILE, *error);
    // Has to follow the read, because the choice depends on which languages the table holds.
    _currentLanguage = _localizedData.ChooseLanguage(Platform::Device().Facts().systemLanguage);
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key, std::span<const std::string> vars) const {
    if (!enableLocalization) return "Localization disabled";
    const std::string value = _localizedData.Item(key, debugLanguageOn ? debugLanguage : _currentLanguage);
    if (vars.empty()) {
        if (value == MISSING_TEXT_STRING) Log::Error("Following key localization doesn't exist: {}", key);
        return value;
    }
    const std::vector<FormatArgument> arguments(vars.begin(), vars.end());
    // Variables are formatted in first, so a plural form may contain them too. For the variable
    // "3", "[0;1=life;lives]" then becomes "lives". Without variables the text is returned above
    // with its brackets untouched.
    return ExpandPlurals(FormatList(value, arguments), vars);
}

void LocalizedText::Describe(Fields& fields) {
    fields("key", key);
    fields("updateSelf", updateSelf);
    fields("textTransformation", textTransformation);
    fields("textComponent", textComponent);
}

void LocalizedText::OnStarted() {
    // With updateSelf off, the text waits for a call to UpdateText, which can also bring
    // variables.
    if (updateSelf) UpdateText();
}

void LocalizedText::UpdateText(std::span<const std::string> vars) {
    const Ref<LocalizationManager> manager = LocalizationManager::Instance;
    // Leaves the text as it stands when there is no manager or localization is off.
    if (!manager || !manager->LocalizationEnabled()) return;
    std::string value = manager->GetLocalizedValue(key, vars);
    if (textTransformation == TextTransformation::ToUpper) value = ToUpper(value);
    if (textTransformation == TextTransformation::ToLower) value = ToLower(value);
    textComponent->SetText(value);
}

}  // namespace Localization
