#pragma once
// PNG files as RGBA bytes, top row first.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

bool ReadPng(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height);
// Folders on the way are made as needed.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace Platform
