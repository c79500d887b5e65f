#pragma once
// A material record: named int and float properties, shader keywords, a
// render queue and a main colour. Headless, so nothing is drawn with it;
// game code sets it up and tests read it back.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/core/resources.h"

namespace Platform {

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string materialName) { name = std::move(materialName); }

    // Ints and floats share one table, as the engine keeps every number
    // property as a float: GetInt of a float property truncates it. An unset
    // property reads 0.
    void SetInt(const std::string& property, int value) { numbers_[property] = static_cast<float>(value); }
    int GetInt(const std::string& property) const { return static_cast<int>(GetFloat(property)); }
    void SetFloat(const std::string& property, float value) { numbers_[property] = value; }
    float GetFloat(const std::string& property) const {
        auto it = numbers_.find(property);
        return it == numbers_.end() ? 0.0f : it->second;
    }
    bool HasProperty(const std::string& property) const { return numbers_.count(property) != 0; }

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    // The enabled keywords in name order.
    const std::set<std::string>& shaderKeywords() const { return keywords_; }

    // Texture slots by property name; "_MainTex" is the main texture.
    void SetTexture(const std::string& property, std::shared_ptr<Asset> texture) {
        textures_[property] = std::move(texture);
    }
    std::shared_ptr<Asset> GetTexture(const std::string& property) const {
        auto it = textures_.find(property);
        return it == textures_.end() ? nullptr : it->second;
    }
    std::shared_ptr<Asset> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Asset> texture) { SetTexture("_MainTex", std::move(texture)); }

    // -1: the shader's own queue.
    int renderQueue = -1;
    Color color = Color::white;

private:
    std::unordered_map<std::string, std::shared_ptr<Asset>> textures_;
    std::unordered_map<std::string, float> numbers_;
    std::set<std::string> keywords_;
};

}  // namespace Platform
