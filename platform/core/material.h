#pragma once
// A material record: a shader by name, named number, colour and vector
// properties, texture slots with offset and tiling, shader keywords, a
// render queue and a main colour. The renderer (platform/render/) draws with
// it: the shader's uniforms are these properties by name.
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
    // A plain material of one colour on a shader.
    static std::shared_ptr<Material> Plain(std::string materialName, const Color& color,
                                           std::string shaderName = "Standard") {
        auto m = std::make_shared<Material>(std::move(materialName));
        m->color = color;
        m->shader = std::move(shaderName);
        return m;
    }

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

    // Colours and four-component vectors share one table; an unset one
    // reads zero (the main colour is `color`).
    void SetColor(const std::string& property, const Color& c) { vectors_[property] = Vector4(c.r, c.g, c.b, c.a); }
    Color GetColor(const std::string& property) const {
        Vector4 v = GetVector(property);
        return Color(v.x, v.y, v.z, v.w);
    }
    void SetVector(const std::string& property, const Vector4& v) { vectors_[property] = v; }
    Vector4 GetVector(const std::string& property) const {
        auto it = vectors_.find(property);
        return it == vectors_.end() ? Vector4() : it->second;
    }
    bool HasVector(const std::string& property) const { return vectors_.count(property) != 0; }

    // Offset and tiling of a texture slot (zero and one by default).
    void SetTextureOffset(const std::string& property, const Vector2& offset) { offsets_[property] = offset; }
    Vector2 GetTextureOffset(const std::string& property) const {
        auto it = offsets_.find(property);
        return it == offsets_.end() ? Vector2::zero : it->second;
    }
    void SetTextureScale(const std::string& property, const Vector2& scale) { scales_[property] = scale; }
    Vector2 GetTextureScale(const std::string& property) const {
        auto it = scales_.find(property);
        return it == scales_.end() ? Vector2::one : it->second;
    }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(const Vector2& v) { SetTextureOffset("_MainTex", v); }
    Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
    void SetMainTextureScale(const Vector2& v) { SetTextureScale("_MainTex", v); }

    // The shader by name: "Standard" (lit), "Unlit/Color", "Unlit/Texture",
    // "UI/Default", "UI/Unlit/Flowlight"; an unknown name draws as Standard.
    std::string shader = "Standard";

    // -1: the shader's own queue.
    int renderQueue = -1;
    Color color = Color::white;

private:
    std::unordered_map<std::string, std::shared_ptr<Asset>> textures_;
    std::unordered_map<std::string, float> numbers_;
    std::unordered_map<std::string, Vector4> vectors_;
    std::unordered_map<std::string, Vector2> offsets_;
    std::unordered_map<std::string, Vector2> scales_;
    std::set<std::string> keywords_;
};

}  // namespace Platform
