/*
 * Simulates particles on the CPU in world space and turns them into one mesh that the object's
 * MeshRenderer draws. Awake hangs the mesh on the MeshFilter; Update then ages, moves, removes and
 * adds particles and ends in Rebuild, which writes the geometry anew. Clear and OnDisable go
 * through Rebuild too, so the mesh matches the particle list after each of them.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/mesh.h"

namespace Platform {

void ParticleSystem::Awake() {
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    mesh_ = std::make_shared<Mesh>();
    filter->mesh = mesh_;
    auto* r = gameObject()->GetComponent<MeshRenderer>();
    if (!r) r = gameObject()->AddComponent<MeshRenderer>();
    // A material set before Awake is kept. The new one's shader name begins with "Unlit", which is
    // what makes DrawWorld skip the lighting for it.
    if (!r->sharedMaterial) {
        r->sharedMaterial = std::make_shared<Material>("Particle");
        r->sharedMaterial->shader = "Unlit/Particle";
    }
    r->shadowCastingMode = ShadowCastingMode::Off;
}

// The owed fraction goes too, so births saved up before the call do not appear after it.
void ParticleSystem::Clear() {
    particles_.clear();
    owed_ = 0.0f;
    Rebuild();
}

void ParticleSystem::OnDisable() { Clear(); }

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [this](const Particle& p) { return p.age >= lifetime; }),
                     particles_.end());
    if (playing_) {
        // Whole births are taken out and the fraction waits: 1000 a second over 0.0166 s owes
        // 16.6, so 16 are born and 0.6 stays for the next frame.
        owed_ += std::max(0.0f, emissionRate * emissionRateMultiplier) * dt;
        int births = static_cast<int>(owed_);
        owed_ -= births;
        // Births over the limit are dropped, not owed again, so no burst follows when room
        // appears.
        births = std::min(births, std::max(0, maxParticles - particleCount()));
        RandomStream& rnd = Random::Stream("particles");
        const Vector3 centre = transform()->position() + Vector3(0, birthHeight, 0);
        for (int i = 0; i < births; ++i) {
            Particle p;
            // One draw per statement, z before y before x: the order of a
            // call's arguments is the compiler's choice, the stream's is not.
            const float pz = rnd.Range(-0.5f, 0.5f) * area.z;
            const float py = rnd.Range(-0.5f, 0.5f) * area.y;
            const float px = rnd.Range(-0.5f, 0.5f) * area.x;
            p.position = centre + Vector3(px, py, pz);
            const float vz = rnd.Range(-spread, spread);
            const float vy = rnd.Range(-spread, spread);
            const float vx = rnd.Range(-spread, spread);
            p.velocity = velocity + Vector3(vx, vy, vz);
            // Spread the births over the frame so that a steady fall has no
            // layers.
            p.age = rnd.Range(0.0f, dt);
            p.position = p.position + p.velocity * p.age;
            particles_.push_back(p);
        }
    }
    Rebuild();
}

void ParticleSystem::Rebuild() {
    if (!mesh_) return;
    if (auto* r = gameObject()->GetComponent<MeshRenderer>(); r && r->sharedMaterial)
        r->sharedMaterial->color = color;
    Mesh& m = *mesh_;
    m.vertices.clear();
    m.triangles.clear();
    m.normals.clear();
    // The renderer applies the object's matrix to the mesh, so world positions are taken through
    // its inverse first; particles already born do not follow a moving object.
    const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    const float hw = size.x * 0.5f;
    m.vertices.reserve(particles_.size() * 8);
    m.normals.reserve(particles_.size() * 8);
    m.triangles.reserve(particles_.size() * 12);
    for (const Particle& p : particles_) {
        // A streak along the velocity (length size.y), two quads crossed.
        Vector3 along = p.velocity.magnitude() > 1e-4f ? p.velocity.normalized() : Vector3::down;
        Vector3 tail = p.position - along * size.y;
        for (const Vector3& side : {Vector3(hw, 0, 0), Vector3(0, 0, hw)}) {
            // The second quad of the first particle has base 4 and gives the triangles 4, 5, 6 and
            // 4, 6, 7.
            const uint32_t base = static_cast<uint32_t>(m.vertices.size());
            for (const Vector3& v : {p.position - side, p.position + side, tail + side, tail - side}) {
                m.vertices.push_back(toLocal.MultiplyPoint3x4(v));
                m.normals.push_back(Vector3::up);
            }
            m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // UploadMesh compares versions and would otherwise go on drawing the old geometry.
    m.MarkModified();
}

}  // namespace Platform
