/*
 * Makes texture and sprite records and loads them from PNG files. Sprite::Load asks Resources
 * first, then Texture::LoadPng, and registers what it built so that later loads of the path share
 * one record. A failed load gives null and registers nothing, so the file is tried again on the
 * next call.
 */
#include "platform/ui/sprite.h"

#include <filesystem>
#include <system_error>

#include <set>

#include "platform/core/application.h"
#include "platform/core/asset_errors.h"
#include "platform/core/debug.h"
#include "platform/render/png.h"

namespace Platform {

std::shared_ptr<Texture> Texture::Create(const std::string& name, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = name;
    t->width = width;
    t->height = height;
    return t;
}

std::shared_ptr<Texture> Texture::Solid(const std::string& name, int width, int height, const Color32& c) {
    auto t = Create(name, width, height);
    // The size_t cast comes first, so the product is not worked out in int; a negative side counts
    // as 0. A 4 by 4 texture takes 64 bytes.
    t->pixels.resize(static_cast<size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4);
    for (size_t i = 0; i < t->pixels.size(); i += 4) {
        t->pixels[i] = c.r;
        t->pixels[i + 1] = c.g;
        t->pixels[i + 2] = c.b;
        t->pixels[i + 3] = c.a;
    }
    return t;
}

const std::shared_ptr<Texture>& Texture::whiteTexture() {
    // Made on the first call and shared by all callers, so editing its pixels changes it for
    // everyone.
    static const std::shared_ptr<Texture> white = Solid("white", 4, 4, Color32(255, 255, 255, 255));
    return white;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path) {
    static std::set<std::string> missing;
    std::string file = path;
    // A path of "ui/a" becomes "ui/a.png" under the data path; one that starts with '/' keeps its
    // folder.
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
    if (!file.empty() && file[0] != '/') file = Application::dataPath() + "/" + file;
    auto t = std::make_shared<Texture>();
    t->name = path;
    if (!ReadPng(file, t->pixels, t->width, t->height)) {
        // The set only limits the log: insert reports true the first time a path fails, while the
        // read is attempted on every call.
        if (missing.insert(path).second) {
            // A picture not drawn yet (many are still to be authored) is drawn
            // plain and told in the log; a file that is there but broken is an
            // asset error.
            std::error_code ec;
            if (std::filesystem::exists(file, ec))
                AssetErrors::Report(file, "is not a readable PNG");
            else
                Debug::LogWarning("Texture file not found: " + file);
        }
        return nullptr;
    }
    return t;
}

std::shared_ptr<Sprite> Sprite::Create(const std::string& name, float width, float height) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->rect = Rect(0.0f, 0.0f, width, height);
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    if (auto s = Resources::Load<Sprite>(path)) return s;
    if (auto tex = Texture::LoadPng(path)) {
        auto s = Create(path, static_cast<float>(tex->width), static_cast<float>(tex->height));
        s->texture = tex;
        Resources::Register(path, s);
        return s;
    }
    Debug::LogWarning("Sprite not found: " + path);
    return nullptr;
}

}  // namespace Platform
