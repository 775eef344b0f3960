/*
 * Describes the one field of a link and registers the concrete biome link, which inherits it.
 */
#include "shell/assets/asset_reference_link.h"

#include "engine/data/fields.h"

REGISTER_ASSET(BiomeDataAssetReferenceLink);

void AssetReferenceLink::Describe(Fields& fields) {
    fields("assetReference", assetReference);
}
