#pragma once
// A radar chart: a star-shaped polygon around the centre of its rect, one
// corner per weight (0 at the centre, 1 at half the smaller side), that
// takes taps only inside the drawn shape.
#include <memory>
#include <vector>

#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace Platform {
class Texture;
}

class PolygonImageEdge {
public:
    std::vector<float> m_Weights;
    std::vector<float>& Weights() { return m_Weights; }
    int EdgeCount() const { return static_cast<int>(m_Weights.size()); }
};

class PolygonImage : public Platform::Graphic, public Platform::ICanvasRaycastFilter {
public:
    std::shared_ptr<PolygonImageEdge> edgeWeights;

    const std::shared_ptr<Platform::Texture>& texture() const { return m_Texture; }
    // A different texture marks the mesh and the material for rebuilding.
    void SetTexture(std::shared_ptr<Platform::Texture> texture);
    bool verticesDirty() const { return verticesDirty_; }
    bool materialDirty() const { return materialDirty_; }

    // Ratings of 0 to 5 into weights 0 to 4 (each ÷ 5); the list must hold
    // five entries already.
    void onOnit(float dongli, float fanghu, float zaizhong, float zhidong, float xuhang);

    // m_Texture, else the material's main texture, else plain white.
    std::shared_ptr<Platform::Texture> mainTexture() const override;
    void OnPopulateMesh(Platform::VertexHelper& vh) const override;
    bool IsRaycastLocationValid(const Platform::Vector2& screenPoint, const Platform::Camera* eventCamera) override;
    bool IsInPolygon(int index, float deltaAngle, const Platform::Vector2& localPoint) const;
    static bool IsInTriangle(const Platform::Vector2& vertex1, const Platform::Vector2& vertex2,
                             const Platform::Vector2& vertex3, const Platform::Vector2& point);
    // Serialisation callbacks of the engine: nothing to do.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    void SetVerticesDirty() override { verticesDirty_ = true; }

    // Corner k of n in local space (around the rect's centre).
    Platform::Vector2 Corner(int k) const;

private:
    std::shared_ptr<Platform::Texture> m_Texture;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
};
