#pragma once
// The text of a career design table: the text asset set in the scene, else
// the shipped file at the path under data/; empty, with an error line that
// names the owner, when there is neither.
#include <memory>
#include <string>

#include "platform/core/resources.h"

std::string CareerTableText(const std::shared_ptr<Platform::TextAsset>& asset, const char* path, const char* owner);
