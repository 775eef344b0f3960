/*
 * Parses a JSON list of ids and looks once, at construction, from the text the developer hook
 * returns when handed the remote configuration's value. Lookups then read only the resulting map.
 */
#include "ui/core/ui_type_provider.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "shell/publisher/remotes.h"

void UITypeProvider::UITypeRemoteRecord::Describe(Fields& fields) {
    fields("i", id);
    fields("u", uiType);
}

UITypeProvider::UITypeProvider() {
    const std::string& text = DeveloperHook::Tools().TableText(DeveloperTable::UITypes, Remotes::Config().uiTypes);
    // Blank text is a normal state and logs nothing: each id then gets the default look.
    if (IsBlank(text)) return;
    const auto records = Json::ReadGeneral<std::vector<UITypeRemoteRecord>>(text);
    if (!records) {
        Log::Error("uiTypes cannot be read: {}", records.error);
        return;
    }
    for (const UITypeRemoteRecord& record : *records) {
        // `emplace` keeps the first record of an id; a later one is logged and dropped.
        if (!_remotes.emplace(record.id, record).second) Log::Error("Duplicate remote found: {}", record.id);
    }
}

UIType UITypeProvider::Get(const std::string& id) const {
    const auto found = _remotes.find(id);
    return found == _remotes.end() ? UIType::Default : found->second.uiType;
}
