#pragma once

#include "engine/assets/operation.h"
#include "engine/scene/component.h"

/// Fetches the content that an address depends on.
class AssetPackDownloadManager {
public:
    static void StartDependecyDownload(const std::string& address);

    /// The download started last. It stays readable after its end.
    static inline Shared<Operation> downloadTask;
};

/// Starts a download from a wired event and announces it.
class AssetPackLoadTrigger : public Component {
public:
    void ActivateDownload();
    void Describe(Fields& fields) override;

private:
    std::string address;
};
