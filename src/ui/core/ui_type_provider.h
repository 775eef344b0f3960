#pragma once

#include <map>
#include <string>

#include "ui/core/ui_type.h"

class Fields;

/// Tells which pieces of interface the remote configuration switches to their new look.
class UITypeProvider {
public:
    struct UITypeRemoteRecord {
        void Describe(Fields& fields);

        std::string id;
        UIType uiType = UIType::Default;
    };

    UITypeProvider();

    UIType Get(const std::string& id) const;

private:
    std::map<std::string, UITypeRemoteRecord> _remotes;
};
