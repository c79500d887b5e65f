/*
 * Returns the given asset's text even when that text is empty; only a null asset leads to loading
 * the path, and a failed load gives an empty string.
 */
#include "career/data/career_table_text.h"

#include "platform/core/debug.h"
#include "platform/text/text_format.h"

std::string CareerTableText(const std::shared_ptr<Platform::TextAsset>& asset, const char* path, const char* owner) {
    if (asset) return asset->text;
    auto loaded = Platform::Resources::LoadText(path);
    if (!loaded) {
        Platform::Debug::LogError(Platform::Format("{0}: table {1} not found", owner, path));
        return {};
    }
    return loaded->text;
}
