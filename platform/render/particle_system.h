#pragma once
// A particle system: particles born in a box above its object at a rate,
// falling with a world velocity (plus a little spread) for a lifetime, drawn
// as thin crossed quads through a MeshRenderer on the same object (streaks
// for rain, flakes for snow). The rate is emissionRate × emissionRate-
// Multiplier per second; the multiplier is what weather code turns.
//
//   auto* rain = GameObject::Create("Rain", camera)->AddComponent<ParticleSystem>();
//   rain->emissionRate = 1500;
//   rain->emissionRateMultiplier = 0.5f;   // light rain
//
// Births draw from the random stream "particles", so a seeded run repeats.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace Platform {

class Mesh;
class MeshRenderer;

class ParticleSystem : public Behaviour {
public:
    float emissionRate = 1000.0f;  // particles per second at multiplier 1
    float emissionRateMultiplier = 1.0f;
    float lifetime = 1.2f;                    // seconds
    Vector3 velocity{0.0f, -16.0f, 0.0f};     // world units per second
    float spread = 0.5f;                      // random extra speed per axis
    Vector3 area{24.0f, 0.0f, 24.0f};         // birth box size, centred above the object
    float birthHeight = 10.0f;                // box centre above the object
    Vector2 size{0.02f, 0.7f};                // quad width and length
    Color color{0.8f, 0.85f, 0.95f, 0.45f};   // alpha below 1: drawn see-through
    int maxParticles = 4000;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    void Clear();
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;  // world
        Vector3 velocity;
        float age;
    };
    void Rebuild();

    std::vector<Particle> particles_;
    float owed_ = 0.0f;  // births carried to the next frame
    bool playing_ = true;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace Platform
