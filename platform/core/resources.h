#pragma once
// Assets loaded by path: text assets are files under the data folder;
// sprites, clips, materials and other named records are registered by path.
#include <memory>
#include <string>

namespace Platform {

class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

class TextAsset : public Asset {
public:
    std::string text;
};

class Resources {
public:
    // A registered record first, then a text file under the data folder
    // (the path as given, then with ".txt", ".csv", ".json" and ".bytes").
    // Null when nothing is found.
    static std::shared_ptr<Asset> Load(const std::string& path);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    static std::shared_ptr<TextAsset> LoadText(const std::string& path);

    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    static void Unregister(const std::string& path);
    static void ClearRegistry();
    // How many loads reached the registry or the disk (for caching checks).
    static int LoadCount();
};

}  // namespace Platform
