/*
 * Reads and writes PNG files through libpng's simplified API, with four bytes a pixel in memory
 * whatever the file holds.
 */
#include "platform/render/png.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

namespace Platform {

// Width and height are set on success only. A file that cannot be opened leaves the buffer as it
// was; one that fails while decoding leaves it empty.
bool ReadPng(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        rgba.clear();
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code is not looked at: a folder that could not be made shows up as the failed
    // write below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace Platform
