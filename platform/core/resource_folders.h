#pragma once
// Loading every asset under a folder of assets.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/resources.h"

namespace Platform::ResourceFolders {

// Every asset under the folder: the registered records whose path lies under
// it, then the text files below it under the data folder (all subfolders),
// each in path order. Nothing is kept here: an asset is freed when its last
// holder lets it go.
std::vector<std::shared_ptr<Asset>> LoadAll(const std::string& folder);

}  // namespace Platform::ResourceFolders
