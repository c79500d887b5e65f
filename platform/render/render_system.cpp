/*
 * Draws the game through OpenGL: cameras with sky, meshes, text and flares first, then the UI over
 * them. Start opens a surface, builds targets and programs and registers the engine hooks;
 * RenderFrame fills an offscreen framebuffer, Present hands it to the surface, and Stop frees the
 * GL objects before the surface. All of it shares one State, whose caches upload textures and
 * meshes on first use and again when their version changes. Render textures keep framebuffers of
 * their own there, found by uid, so a camera can draw into one and a material can show it.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <unordered_map>

#include "platform/core/camera.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/gl.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/image_effect.h"
#include "platform/render/mesh.h"
#include "platform/render/paint_pass.h"
#include "platform/render/png.h"
#include "platform/render/render_texture.h"
#include "platform/render/surface.h"
#include "platform/render/text_mesh.h"
#include "platform/render/ui_geometry.h"
#include "platform/sky/lens_flare.h"
#include "platform/sky/sky_box.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/sprite.h"

namespace Platform {

using namespace RenderInternal;

namespace {

// Positions are pixels counted from the bottom left. On a screen 800 wide x = 0 becomes -1, x =
// 400 becomes 0 and x = 800 becomes 1.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uCoverage at 1 the texture is the glyph atlas: its red channel scales the vertex alpha and
// the colour comes from the vertex alone. Otherwise the texel is tinted by the vertex colour.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : t * vColor;
}
)";

// The shine sweep: a band of the flow texture moves across the image.
const char* kFlowFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform sampler2D _FlowTex;
uniform vec4 _FlowlightColor;
uniform float _MoveSpeed;
uniform vec4 _Tiling;
uniform float _AmScale;
uniform float _WidthRate;
uniform float _HeightRate;
uniform float _XOffset;
uniform float _YOffset;
uniform float uTime;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    vec2 f = vec2((vUv.x - _XOffset) * _Tiling.x / max(_WidthRate, 0.001) - fract(uTime * _MoveSpeed * 0.25) * 2.0 + 1.0,
                  (vUv.y - _YOffset) / max(_HeightRate, 0.001) * _Tiling.y);
    float band = (f.x >= 0.0 && f.x <= 1.0) ? texture(_FlowTex, f).a : 0.0;
    fragColor = vec4(base.rgb + _FlowlightColor.rgb * _FlowlightColor.a * band * _AmScale * 2.0 * base.a, base.a);
}
)";

// uTexST holds the texture scale in xy and the offset in zw. The world position is passed on for
// the fog, which needs the distance to the camera.
const char* kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec4 uTexST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vNormal = mat3(uModel) * aNormal;
    vWorld = (uModel * vec4(aPos, 1.0)).xyz;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// The glow is added after the lighting, so it shows in the dark, and before the fog, so distance
// still hides it. The fog falls with the square: density 0.01 at distance 100 gives f = 1, and
// exp(-1), about 37 percent, of the surface colour is left.
const char* kWorldFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEmission;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCamPos;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * uColor * vColor;
    if (uLit == 1) {
        float d = max(dot(normalize(vNormal), -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * d;
    }
    c.rgb += uEmission;
    if (uFog == 1) {
        float f = uFogDensity * distance(vWorld, uCamPos);
        c.rgb = mix(uFogColor, c.rgb, exp(-f * f));
    }
    fragColor = c;
}

)";

// Text in the world: the glyph atlas's coverage in the text's colour.
const char* kWorldTextVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uMvp;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Texels without coverage are discarded, so the empty part of a glyph's quad leaves the picture
// alone.
const char* kWorldTextFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float a = texture(uTex, vUv).r * uColor.a;
    if (a <= 0.0) discard;
    fragColor = vec4(uColor.rgb, a);
}
)";

// The sky behind the world: a gradient from the horizon to the zenith
// along the view ray, with the sun's disc and glow.
const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
out vec2 vNdc;
void main() {
    vNdc = aPos;
    gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// The view ray is found by taking the pixel's point on the far plane back to the world and
// subtracting the camera position. Below the horizon the horizon colour darkens, down to 0.65 of
// it straight below. The sun's thresholds are cosines: the disc is full within about 1.4 degrees
// of the sun's direction and gone at about 2.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvVp;
uniform vec3 uCamPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDir;
uniform vec4 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInvVp * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamPos);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 c = mix(uHorizon, uZenith, pow(up, 0.6));
    if (dir.y < 0.0) c = uHorizon * (1.0 + dir.y * 0.35);
    float s = max(dot(dir, normalize(uSunDir)), 0.0);
    c += uSunColor.rgb * uSunColor.a * (smoothstep(0.9994, 0.9997, s) + 0.25 * pow(s, 64.0));
    fragColor = vec4(c, 1.0);
}
)";

// A lens flare: a glow around a point already projected to the screen,
// added to the picture, hidden where nearer geometry covers the point.
const char* kFlareVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPos, 1.0);
}
)";

// vUv runs from -1 to 1 across the square, so r is the distance from the flare's centre and the
// corners are cut off at r = 1. The colour leaves already multiplied by its alpha because
// DrawFlares blends with a source factor of one.
const char* kFlareFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    if (r >= 1.0) discard;
    float core = exp(-r * r * 40.0);
    float halo = exp(-r * r * 5.0) * 0.45;
    float ring = smoothstep(0.06, 0.0, abs(r - 0.72)) * 0.18;
    float star = max(exp(-abs(vUv.x) * 60.0) * (1.0 - r), exp(-abs(vUv.y) * 60.0) * (1.0 - r)) * 0.5;
    float a = clamp((core + halo + ring + star) * uColor.a, 0.0, 1.0);
    fragColor = vec4(uColor.rgb * a, a);
}
)";

// The cache entry of one uploaded texture. The uid tells whether the texture at this address is
// still the same one, the version whether its content has changed since the upload.
struct GpuTexture {
    GLuint id = 0;
    uint64_t uid = 0;
    uint64_t version = 0;
};
// The cache entry of one uploaded mesh. The owner is weak so that the cache keeps no mesh alive,
// and it shows when another mesh has come to stand at the same address.
struct GpuMesh {
    std::weak_ptr<Mesh> owner;
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    GLsizei indices = 0;
    // Each sub-mesh's first index and index count.
    std::vector<std::pair<GLsizei, GLsizei>> parts;
};

// A linked program with its uniform locations, looked up once by name. A name the program lacks is
// remembered as -1, which glUniform calls silently ignore, so shared code may set a uniform that
// only one of two programs has.
struct Program {
    GLuint id = 0;
    std::unordered_map<std::string, GLint> uniforms;
    GLint U(const std::string& name) {
        auto it = uniforms.find(name);
        if (it != uniforms.end()) return it->second;
        GLint loc = glGetUniformLocation(id, name.c_str());
        uniforms.emplace(name, loc);
        return loc;
    }
};

// All that the renderer keeps between calls. A null surface means there is no GL context, and the
// public functions that draw or read test it first. The vertex arrays for text, flares and sky
// stay 0 until first needed.
struct State {
    Surface* surface = nullptr;
    RenderOptions options;
    int width = 0, height = 0;
    GLuint fbo = 0, color = 0, depth = 0;
    Program ui, flow, world, sky, text, flare;
    GLuint textVao = 0, textVbo = 0;
    GLuint flareVao = 0, flareVbo = 0;
    GLuint skyVao = 0, skyVbo = 0;
    GLuint uiVao = 0, uiVbo = 0;
    GlyphAtlas atlas;
    UIGeometry geometry;
    std::unordered_map<const Texture*, GpuTexture> textures;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<std::string, std::shared_ptr<Texture>> files;  // sprite textures by name
    std::vector<Ref<Renderer>> visible;
    FrameStats stats;
    std::string message;
    bool registered = false;
    bool drawn = false;
    long drawnFrame = -1;  // Time::frameCount() of the last frame drawn
    // One fence a presented frame; the oldest is waited on so that at most
    // kFramesInFlight frames are queued ahead of the GPU.
    std::deque<GLsync> inFlight;
    // Render textures' framebuffers, by texture uid.
    struct Target {
        // Here the colour is a texture, unlike the main target's renderbuffer, because materials
        // and images sample it.
        GLuint fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    std::unordered_map<uint64_t, Target> targets;
};

// Built at the first call, so code that reaches it early, such as a render texture's destructor,
// still finds a valid State.
State& S() {
    static State s;
    return s;
}

Program Link(const char* vs, const char* fs) {
    Program p;
    p.id = LinkGlProgram(vs, fs, "Render");
    return p;
}

// Replaces the main offscreen framebuffer with one of the given size and leaves it bound. The old
// contents are lost, so the picture has to be drawn again before it is shown or read.
void MakeTargets(int w, int h) {
    State& s = S();
    if (s.fbo) {
        glDeleteFramebuffers(1, &s.fbo);
        glDeleteRenderbuffers(1, &s.color);
        glDeleteRenderbuffers(1, &s.depth);
    }
    glGenFramebuffers(1, &s.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glGenRenderbuffers(1, &s.color);
    glBindRenderbuffer(GL_RENDERBUFFER, s.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.color);
    glGenRenderbuffers(1, &s.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, s.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depth);
    s.width = w;
    s.height = h;
}

// The texture a sprite or material names: its own pixels, else a PNG file
// of its name under data/, else none (the colour alone is drawn).
const Texture* Resolve(const std::shared_ptr<Texture>& t, const std::string& fallbackName) {
    // Pixels in memory win over a file of the same name.
    if (t && !t->pixels.empty()) return t.get();
    // A render texture may hold no pixels in memory since its picture is on the GPU; without this
    // test it would fall through to the file lookup.
    if (dynamic_cast<const RenderTexture*>(t.get())) return t.get();
    std::string name = t && !t->name.empty() ? t->name : fallbackName;
    if (name.empty()) return nullptr;
    auto& files = S().files;
    auto it = files.find(name);
    // The result is kept under the name whatever it is, so a file is asked for once and not again
    // for each sprite and frame. Stop empties this map.
    if (it == files.end()) it = files.emplace(name, Texture::LoadPng(name)).first;
    return it->second.get();
}

void DeleteTarget(State::Target& t);

// The framebuffer of a render texture, made on first use.
State::Target& TargetOf(const RenderTexture& rt) {
    State::Target& t = S().targets[rt.uid()];
    // The stored size is the clamped one, so the comparison clamps as well; a width of 0 would
    // otherwise never match and the target would be rebuilt at each use.
    if (t.fbo && t.width == std::max(1, rt.width) && t.height == std::max(1, rt.height)) return t;
    // Resized since it was last drawn: a new framebuffer of the new size.
    if (t.fbo) DeleteTarget(t);
    t.width = std::max(1, rt.width);
    t.height = std::max(1, rt.height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.width, t.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    // A target that was never drawn shows black.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The main framebuffer is left bound, so a caller that wants to draw into or read from this
    // target binds it itself, as DrawWorld and RenderTexture::ReadPixels do.
    glBindFramebuffer(GL_FRAMEBUFFER, S().fbo);
    return t;
}

// Needs the GL context. The entry goes back to zeros, which TargetOf takes as not yet made.
void DeleteTarget(State::Target& t) {
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t = State::Target{};
}

// Gives the GL name to bind for a texture: a render texture's live colour, the cached upload, or a
// new upload. It does not bind a cached texture, and an upload binds to whichever unit is active,
// so callers choose the unit first and bind the result themselves.
GLuint Upload(const Texture* t, const std::shared_ptr<Texture>*) {
    if (auto* rt = dynamic_cast<const RenderTexture*>(t)) return TargetOf(*rt).color;
    // White leaves the tint unchanged when multiplied, so a missing texture draws as the plain
    // colour.
    if (!t || t->pixels.empty()) t = Texture::whiteTexture().get();
    auto& cache = S().textures;
    auto it = cache.find(t);
    // The address may be a new texture's: the uid tells.
    if (it != cache.end() && it->second.uid == t->uid() && it->second.version == t->version()) return it->second.id;
    // A stale entry keeps its GL name and only its contents are replaced, so nothing is leaked
    // when a texture changes or its address is taken by another.
    GpuTexture& g = cache[t];
    if (!g.id) glGenTextures(1, &g.id);
    g.uid = t->uid();
    g.version = t->version();
    glBindTexture(GL_TEXTURE_2D, g.id);
    // Rows go bottom first so that v = 0 is the bottom, as texture
    // coordinates count.
    std::vector<uint8_t> flipped(t->pixels.size());
    const size_t row = static_cast<size_t>(t->width) * 4;
    for (int y = 0; y < t->height; ++y)
        std::copy_n(&t->pixels[y * row], row, &flipped[(t->height - 1 - y) * row]);
    // The rows are packed without padding, which an alignment of 1 states outright.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    GLint filter = t->linear ? GL_LINEAR : GL_NEAREST;
    GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// Glyph quads carry no texture of their own; the coverage flag sends them to the shared atlas.
GLuint TextureId(const UITexture& tex) {
    if (tex.coverage) return S().atlas.texture();
    return Upload(tex.texture, nullptr);
}

// Fills the shine sweep's uniforms from the material. The program must already be in use, since
// glUniform writes to the current one.
void BindMaterialUniforms(Program& p, const Material& m) {
    for (const char* f : {"_MoveSpeed", "_AmScale", "_WidthRate", "_HeightRate", "_XOffset", "_YOffset"})
        glUniform1f(p.U(f), m.GetFloat(f));
    Vector4 tiling = m.HasVector("_Tiling") ? m.GetVector("_Tiling") : Vector4(1, 1, 0, 0);
    glUniform4f(p.U("_Tiling"), tiling.x, tiling.y, tiling.z, tiling.w);
    Color c = m.GetColor("_FlowlightColor");
    glUniform4f(p.U("_FlowlightColor"), c.r, c.g, c.b, c.a);
    glUniform1f(p.U("uTime"), Time::unscaledTime());
    auto flow = std::dynamic_pointer_cast<Texture>(m.GetTexture("_FlowTex"));
    // The flow texture sits on unit 1 beside the image on unit 0. Unit 0 is made active again at
    // the end because DrawUI binds the image to the active unit straight after this call.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, Upload(Resolve(flow, ""), nullptr));
    glUniform1i(p.U("_FlowTex"), 1);
    glActiveTexture(GL_TEXTURE0);
}

// Builds the whole UI into one vertex buffer and draws it batch by batch, each a range of that
// buffer. The batches are drawn in the order given, without a depth test, so later ones lie on
// top.
void DrawUI() {
    State& s = S();
    UIGeometry& geo = s.geometry;
    geo.Build(static_cast<float>(s.width), static_cast<float>(s.height), s.atlas, Resolve);
    s.stats.quads = geo.quadCount();
    s.stats.canvases = geo.canvasCount();
    if (geo.vertices().empty()) return;
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geo.vertices().size() * sizeof(UIVert)),
                 geo.vertices().data(), GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has a source factor of its own so that an opaque picture stays opaque:
    // half-transparent over alpha 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factor would give
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const UIBatch& b : geo.batches()) {
        // A batch uses the shine program only when its material names exactly this shader; any
        // other material draws as plain UI.
        Program& p = b.material && b.material->shader == "UI/Unlit/Flowlight" ? s.flow : s.ui;
        glUseProgram(p.id);
        glUniform2f(p.U("uScreen"), static_cast<float>(s.width), static_cast<float>(s.height));
        glUniform1i(p.U("uTex"), 0);
        // The shine program has no such uniform; its location is -1 and the call does nothing.
        glUniform1i(p.U("uCoverage"), b.texture.coverage ? 1 : 0);
        if (&p == &s.flow) BindMaterialUniforms(p, *b.material);
        glBindTexture(GL_TEXTURE_2D, TextureId(b.texture));
        // The clip goes to glScissor unchanged, so it is in pixels from the bottom left. An
        // unclipped batch has to switch the test off, or the clip of the batch before would still
        // cut it.
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.clip[0], b.clip[1], b.clip[2], b.clip[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
        ++s.stats.drawCalls;
    }
    // The scissor also limits glClear and blits, so it must not stay on after the last clipped
    // batch.
    glDisable(GL_SCISSOR_TEST);
}

// Gives the mesh's buffers, sending the data again when the version or the mesh behind the address
// has changed. The reference stays valid while other meshes are added, since an unordered_map does
// not move its elements.
GpuMesh& UploadMesh(const std::shared_ptr<Mesh>& mesh) {
    auto& cache = S().meshes;
    auto it = cache.find(mesh.get());
    if (it != cache.end() && it->second.version == mesh->version() && !it->second.owner.expired() &&
        it->second.owner.lock() == mesh)
        return it->second;
    GpuMesh& g = cache[mesh.get()];
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    g.owner = mesh;
    g.version = mesh->version();
    const Mesh& m = *mesh;
    std::vector<Vector3> computed;
    const std::vector<Vector3>* normals = &m.normals;
    // Normals count only when there is one for each vertex. Otherwise they are worked out on a
    // copy, with the triangles of all sub-meshes in one list, and the caller's mesh is left
    // unchanged.
    if (m.normals.size() != m.vertices.size()) {
        Mesh copy;
        copy.vertices = m.vertices;
        for (int k = 0; k < m.subMeshCount(); ++k) {
            const std::vector<uint32_t>& list = m.GetTriangles(k);
            copy.triangles.insert(copy.triangles.end(), list.begin(), list.end());
        }
        copy.RecalculateNormals();
        computed = std::move(copy.normals);
        normals = &computed;
    }
    std::vector<float> data;
    // Twelve floats a vertex: position 3, normal 3, texture coordinate 2, colour 4. The stride and
    // the offsets 0, 3, 6 and 8 below must follow any change here.
    data.reserve(m.vertices.size() * 12);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vector3& p = m.vertices[i];
        const Vector3& n = (*normals)[i];
        // Short or missing lists are filled with neutral values; white leaves the material's
        // colour as it is.
        Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2::zero;
        Color c = i < m.colors.size() ? m.colors[i] : Color::white;
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    std::vector<uint32_t> indices;
    g.parts.clear();
    for (int k = 0; k < m.subMeshCount(); ++k) {
        const std::vector<uint32_t>& tri = m.GetTriangles(k);
        const size_t first = indices.size();
        // An incomplete last triangle is left out, and so is one that names a vertex the mesh does
        // not have, since the GPU would read past the buffer.
        for (size_t t = 0; t + 2 < tri.size(); t += 3)
            if (tri[t] < m.vertices.size() && tri[t + 1] < m.vertices.size() && tri[t + 2] < m.vertices.size())
                indices.insert(indices.end(), {tri[t], tri[t + 1], tri[t + 2]});
        // The range counts what was kept. Sub-meshes of 6 and 3 indices give (0, 6) and (6, 3);
        // with one triangle of the first dropped they give (0, 3) and (3, 3). An emptied sub-mesh
        // still gets its entry, so part k stays with material slot k.
        g.parts.emplace_back(static_cast<GLsizei>(first), static_cast<GLsizei>(indices.size() - first));
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The vertex array records the index buffer bound while it is bound itself, so it has to be
    // bound before this line.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 12 * sizeof(float);
    for (int a = 0; a < 4; ++a) glEnableVertexAttribArray(a);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    g.indices = static_cast<GLsizei>(indices.size());
    return g;
}

// Tests the box's eight corners in clip space and rejects it only when all of them lie outside the
// same plane. A box that misses the view near an edge can therefore pass, which costs a draw,
// while one that is visible is not lost.
bool InsideFrustum(const Matrix4x4& vp, const Bounds& b) {
    Vector3 lo = b.min(), hi = b.max();
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) {
        // The bits of k choose the corner: k = 5 takes hi.x, lo.y and hi.z. Comparing with w and
        // not dividing by it keeps corners behind the camera correct.
        Vector4 c = vp * Vector4(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z, 1.0f);
        if (c.x < -c.w) ++outside[0];
        if (c.x > c.w) ++outside[1];
        if (c.y < -c.w) ++outside[2];
        if (c.y > c.w) ++outside[3];
        if (c.z < -c.w) ++outside[4];
        if (c.z > c.w) ++outside[5];
    }
    for (int o : outside)
        if (o == 8) return false;
    return true;
}

// The sky gradient of the sky manager, for cameras that see the default
// layer (the minimap's camera sees its own layer only and keeps its colour).
void DrawSky(const Camera& cam, const Matrix4x4& vp) {
    State& s = S();
    const std::shared_ptr<Material>& box = Sky::SkyBox::material();
    if ((!RenderSettings::sky && !box) || !(cam.cullingMask & 1) || cam.orthographic) return;
    if (!s.skyVao) {
        // One triangle larger than the screen: its long edge runs through the corner (1, 1), so
        // the whole square from -1 to 1 is covered without a seam.
        const float tri[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
        glGenVertexArrays(1, &s.skyVao);
        glGenBuffers(1, &s.skyVbo);
        glBindVertexArray(s.skyVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.skyVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof(tri), tri, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    }
    Matrix4x4 inv = vp.inverse();
    Vector3 eye = cam.transform()->position();
    // The sky material's gradient (no sun disc) where a scene set one, else
    // the sky manager's.
    const bool own = RenderSettings::sky && !box;
    const Color z = own ? RenderSettings::skyZenith : box->color;
    const Color h = own ? RenderSettings::skyHorizon
                        : (box->HasVector("_HorizonColor") ? box->GetColor("_HorizonColor") : box->color);
    // Alpha 0 takes away both the disc and the glow in the shader.
    const Color sun = own ? RenderSettings::sunColor : Color(0, 0, 0, 0);
    Vector3 sd = RenderSettings::sunDirection;
    // The sky neither tests nor writes depth, so whatever is drawn later lies in front of it.
    // Depth test and blending stay off on return; DrawWorld switches them on right after.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glUseProgram(s.sky.id);
    glUniformMatrix4fv(s.sky.U("uInvVp"), 1, GL_FALSE, inv.m);
    glUniform3f(s.sky.U("uCamPos"), eye.x, eye.y, eye.z);
    glUniform3f(s.sky.U("uZenith"), z.r, z.g, z.b);
    glUniform3f(s.sky.U("uHorizon"), h.r, h.g, h.b);
    glUniform3f(s.sky.U("uSunDir"), sd.x, sd.y, sd.z);
    glUniform4f(s.sky.U("uSunColor"), sun.r, sun.g, sun.b, sun.a);
    glBindVertexArray(s.skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.stats.drawCalls;
    glDepthMask(GL_TRUE);
}

// Fog of the render settings, measured from the camera.
void BindFog(Program& p, const Camera& cam) {
    // Writes to the program in use, so the caller must have bound p first.
    glUniform1i(p.U("uFog"), RenderSettings::fog ? 1 : 0);
    const Color& f = RenderSettings::fogColor;
    glUniform3f(p.U("uFogColor"), f.r, f.g, f.b);
    glUniform1f(p.U("uFogDensity"), RenderSettings::fogDensity);
    Vector3 eye = cam.transform()->position();
    glUniform3f(p.U("uCamPos"), eye.x, eye.y, eye.z);
}

// A material's glow while its "_EMISSION" keyword is on: its
// "_EmissionColor" (its main colour when it has none).
Color EmissionOf(const Material& m) {
    // Without the keyword the glow is black, which adds nothing in the shader; an emission colour
    // set on the material has no effect until the keyword is on.
    if (!m.IsKeywordEnabled("_EMISSION")) return Color(0, 0, 0, 0);
    return m.HasVector("_EmissionColor") ? m.GetColor("_EmissionColor") : m.color;
}

// The world's text lines a camera sees: one quad a glyph in the object's
// x-y plane, drawn after the meshes without writing depth.
void DrawWorldText(const Camera& cam, const Matrix4x4& vp, const std::vector<TextMesh*>& texts, float viewW,
                   float viewH) {
    State& s = S();
    if (texts.empty()) return;
    FontMetrics& font = FontMetrics::Default();
    std::vector<float> v;
    for (TextMesh* t : texts) {
        if (t->text.empty() || t->fontSize <= 0.0f || !t->isActiveAndEnabled()) continue;
        // The mask has 32 bits, so the layer is cut to 0 to 31 before the shift.
        if (!(cam.cullingMask & (1 << (t->gameObject()->layer() & 31)))) continue;
        // Rasterised near the size the line is seen at (a larger raster
        // sampled down would drop thin strokes).
        const Matrix4x4 model = t->transform()->localToWorldMatrix();
        const Vector3 p0 = model.MultiplyPoint3x4(Vector3::zero);
        const Vector3 p1 = model.MultiplyPoint3x4(Vector3(0.0f, t->fontSize, 0.0f));
        // The object's origin and a point one font size above it are projected, and their distance
        // on the screen tells how tall the line appears.
        Vector4 c0 = vp * Vector4(p0.x, p0.y, p0.z, 1.0f);
        Vector4 c1 = vp * Vector4(p1.x, p1.y, p1.z, 1.0f);
        float seen = t->fontSize;
        // Normalised coordinates span 2 across the view, hence the half: a distance of 0.1 upwards
        // in a view 600 high is 30 pixels. If either point is at or behind the camera the division
        // would be meaningless and the font size itself is used.
        if (c0.w > 1e-4f && c1.w > 1e-4f)
            seen = Vector2::Distance(Vector2(c0.x / c0.w * viewW, c0.y / c0.w * viewH),
                                     Vector2(c1.x / c1.w * viewW, c1.y / c1.w * viewH)) * 0.5f;
        const int px = std::clamp(static_cast<int>(std::lround(seen)), 6, TextMesh::kMaxRasterSize);
        // Glyph measures come in raster pixels and are scaled back here: font size 2 rastered at
        // 40 makes a pixel 0.05 local units, so the line keeps its size in the world whatever
        // raster was chosen.
        const float unit = t->fontSize / static_cast<float>(px);  // local units a raster pixel
        const float width = font.LineWidth(t->text, static_cast<float>(px));
        const float ascent = font.Ascent(static_cast<float>(px)), descent = font.Descent(static_cast<float>(px));
        // Off the view: nothing to build.
        {
            // Half a line's width to each side and a full font size up and down, a little generous
            // in height. The four corners are taken to the world and boxed, since the text may be
            // turned.
            const float hw = width * 0.5f * unit, hh = t->fontSize;
            Vector3 lo = model.MultiplyPoint3x4(Vector3(-hw, -hh, 0.0f)), hi = lo;
            for (const Vector3& c : {Vector3(hw, -hh, 0.0f), Vector3(-hw, hh, 0.0f), Vector3(hw, hh, 0.0f)}) {
                const Vector3 w = model.MultiplyPoint3x4(c);
                lo = Vector3::Min(lo, w);
                hi = Vector3::Max(hi, w);
            }
            if (!InsideFrustum(vp, Bounds((lo + hi) * 0.5f, hi - lo))) continue;
        }
        // Starting half the width to the left centres the line on the object's origin.
        float pen = -width * 0.5f;
        // Centres the line in height: with ascent 30 and descent 10 the baseline lies at -10 and
        // the line reaches from -20 to 20.
        const float baseline = -(ascent - descent) * 0.5f;
        v.clear();
        for (size_t i = 0; i < t->text.size();) {
            // Moves i past the code point it read, which is why the loop has no step of its own.
            char32_t cp = NextCodePoint(t->text, i);
            const AtlasGlyph& a = s.atlas.Get(cp, px);
            if (!a.empty) {
                // left and top are measured from the pen and the baseline, and the quad hangs down
                // from its top. The bottom edge takes v1 and the top edge v0, because the atlas
                // counts v downwards within a glyph.
                float x0 = (pen + a.left) * unit, x1 = x0 + a.width * unit;
                float y1 = (baseline + a.top) * unit, y0 = y1 - a.height * unit;
                const float q[30] = {x0, y0, 0, a.u0, a.v1, x0, y1, 0, a.u0, a.v0, x1, y1, 0, a.u1, a.v0,
                                     x1, y1, 0, a.u1, a.v0, x1, y0, 0, a.u1, a.v1, x0, y0, 0, a.u0, a.v1};
                v.insert(v.end(), q, q + 30);
            }
            // Empty glyphs move the pen too; that is how a space makes its gap.
            pen += font.Advance(cp, static_cast<float>(px));
        }
        if (v.empty()) continue;
        if (!s.textVao) {
            glGenVertexArrays(1, &s.textVao);
            glGenBuffers(1, &s.textVbo);
            glBindVertexArray(s.textVao);
            glBindBuffer(GL_ARRAY_BUFFER, s.textVbo);
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        }
        glUseProgram(s.text.id);
        Matrix4x4 mvp = vp * model;
        glUniformMatrix4fv(s.text.U("uMvp"), 1, GL_FALSE, mvp.m);
        glUniform4f(s.text.U("uColor"), t->color.r, t->color.g, t->color.b, t->color.a);
        glUniform1i(s.text.U("uTex"), 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.atlas.texture());
        glBindVertexArray(s.textVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.textVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
        // The depth test stays on, so meshes in front hide the text, but no depth is written: the
        // quads of neighbouring glyphs may overlap and must not cut each other off.
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 5));
        glDepthMask(GL_TRUE);
        ++s.stats.drawCalls;
    }
}

// The lens flares a perspective camera on the screen sees: each a square
// glow of brightness × a fifth of the view's height in radius around its
// point, drawn over the world unless the world drawn before it covers that
// point.
void DrawFlares(const Camera& cam, const Matrix4x4& vp, const std::vector<Sky::LensFlare*>& flares, int viewX,
                int viewY, float viewW, float viewH) {
    // Must run while the camera's framebuffer is still bound and its meshes are drawn, because the
    // depth under each flare is read back from it.
    State& s = S();
    if (flares.empty() || cam.orthographic) return;
    std::vector<float> v;
    for (Sky::LensFlare* f : flares) {
        if (f->brightness <= 0.0f || !f->isActiveAndEnabled()) continue;
        if (!(cam.cullingMask & (1 << (f->gameObject()->layer() & 31)))) continue;
        const Vector3 p = f->transform()->position();
        const Vector4 c = vp * Vector4(p.x, p.y, p.z, 1.0f);
        // A point at or behind the camera would be mirrored into view by the division by w.
        if (c.w <= 1e-4f) continue;
        const float x = c.x / c.w, y = c.y / c.w, z = c.z / c.w;
        if (x < -1.0f || x > 1.0f || y < -1.0f || y > 1.0f || z < -1.0f || z > 1.0f) continue;
        // Hidden whole when anything nearer covers its point.
        {
            // From -1 to 1 into pixels of the viewport: in a view 800 wide x = 0 gives 400, and x
            // = 1 gives 800, which the clamp brings back to the last column, 799.
            const int px = std::clamp(viewX + static_cast<int>((x + 1.0f) * 0.5f * viewW), viewX,
                                      viewX + static_cast<int>(viewW) - 1);
            const int py = std::clamp(viewY + static_cast<int>((y + 1.0f) * 0.5f * viewH), viewY,
                                      viewY + static_cast<int>(viewH) - 1);
            GLuint packed = 0;
            // Reads one packed depth and stencil value, matching the 24 and 8 bit format
            // MakeTargets gives the buffer. The CPU waits here until the GPU has drawn the world,
            // once for each flare in view.
            glReadPixels(px, py, 1, 1, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, &packed);
            // The upper 24 bits are the depth; 16777215 is the largest such number, so the result
            // lies between 0 and 1.
            const float depth = static_cast<float>(packed >> 8) / 16777215.0f;
            // z is brought from -1..1 to the buffer's 0..1. The small margin keeps a surface at
            // the very point of the flare from hiding it through rounding.
            if (depth < (z + 1.0f) * 0.5f - 1e-4f) continue;
        }
        // Brightness over 1 makes the flare no larger. At 0.5 in a view 600 high the radius is 60
        // pixels; across a width of 800 that is rx = 0.15 in normalised coordinates. Separate rx
        // and ry keep the glow round in a view that is not square.
        const float radius = std::min(f->brightness, 1.0f) * 0.2f * viewH;
        const float rx = radius * 2.0f / viewW, ry = radius * 2.0f / viewH;
        const float q[30] = {x - rx, y - ry, z, -1, -1, x + rx, y - ry, z, 1, -1, x + rx, y + ry, z, 1, 1,
                             x - rx, y - ry, z, -1, -1, x + rx, y + ry, z, 1, 1, x - rx, y + ry, z, -1, 1};
        v.assign(q, q + 30);
        if (!s.flareVao) {
            glGenVertexArrays(1, &s.flareVao);
            glGenBuffers(1, &s.flareVbo);
            glBindVertexArray(s.flareVao);
            glBindBuffer(GL_ARRAY_BUFFER, s.flareVbo);
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
        }
        glUseProgram(s.flare.id);
        // Weak flares stay readable: brightness 0.1 still gives half strength, and from 0.6
        // upwards it is full.
        const float strength = std::min(1.0f, 0.4f + f->brightness);
        glUniform4f(s.flare.U("uColor"), f->color.r, f->color.g, f->color.b, f->color.a * strength);
        glBindVertexArray(s.flareVao);
        glBindBuffer(GL_ARRAY_BUFFER, s.flareVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
        // Only the flare's centre counts for hiding, and it was tested above, so geometry in front
        // of part of the square must not cut it.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        // Adds the colour and keeps the alpha already in the buffer. The blending and depth test
        // used for the world are put back after the draw.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_DEPTH_TEST);
        ++s.stats.drawCalls;
    }
}

// Every camera's view; with texturesOnly, only the cameras drawing into a
// render texture (the screen is not drawn, and nobody hears of visibility).
void DrawWorld(bool texturesOnly = false) {
    State& s = S();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Cameras of a lower depth draw first and later ones paint over them. The stable sort keeps
    // cameras of equal depth in their listed order, so the picture does not flicker between
    // frames.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<MeshRenderer*> renderers = FindObjectsOfType<MeshRenderer>();
    // One flag for each renderer at the same index, set by any camera that draws it; the
    // visibility calls at the end work from these.
    std::vector<char> seen(renderers.size(), 0);
    const std::vector<TextMesh*> texts = FindObjectsOfType<TextMesh>();
    const std::vector<Sky::LensFlare*> flares = FindObjectsOfType<Sky::LensFlare>();

    // Without a directional light the colour stays black and lit materials show the ambient light
    // alone. With several, the first one found is used.
    Vector3 lightDir(0.3f, -1.0f, 0.4f);
    Color lightColor(0, 0, 0, 1);
    for (Light* l : FindObjectsOfType<Light>())
        if (l->type == LightType::Directional) {
            lightDir = l->transform()->forward();
            lightColor = l->color * l->intensity;
            break;
        }
    lightDir = lightDir.normalized();
    Color amb = RenderSettings::ambientLight;

    for (Camera* cam : cameras) {
        if (!cam->isActiveAndEnabled()) continue;
        // Into its render texture, or onto the screen.
        auto* target = dynamic_cast<RenderTexture*>(cam->targetTexture.get());
        // Without a frame for the screen, cameras that have no render texture are skipped.
        if (texturesOnly && !target) continue;
        int tw = s.width, th = s.height;
        if (target) {
            State::Target& t = TargetOf(*target);
            glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
            tw = t.width;
            th = t.height;
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
        }
        // The rect holds fractions of the target: x = 0.75 on a target 800 wide starts at pixel
        // 600. A camera whose rounded width or height is 0 draws nothing, which also keeps the
        // aspect below from dividing by 0.
        Rect r = cam->rect;
        int vx = static_cast<int>(std::lround(r.x * tw)), vy = static_cast<int>(std::lround(r.y * th));
        int vw = static_cast<int>(std::lround(r.width * tw)), vh = static_cast<int>(std::lround(r.height * th));
        if (vw <= 0 || vh <= 0) continue;
        glViewport(vx, vy, vw, vh);
        // glClear ignores the viewport but obeys the scissor. Without it, this camera would wipe
        // what earlier ones drew elsewhere on the same target.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        Color bg = cam->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        Matrix4x4 proj = RenderSystem::ProjectionMatrix(*cam, static_cast<float>(vw) / vh);
        Matrix4x4 vp = proj * RenderSystem::ViewMatrix(*cam);
        DrawSky(*cam, vp);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The light, the ambient colour and the fog are the same for all of this camera's meshes,
        // so they are set once before the loops.
        glUseProgram(s.world.id);
        glUniform1i(s.world.U("uTex"), 0);
        glUniform3f(s.world.U("uLightDir"), lightDir.x, lightDir.y, lightDir.z);
        glUniform3f(s.world.U("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
        glUniform3f(s.world.U("uAmbient"), amb.r, amb.g, amb.b);
        BindFog(s.world, *cam);
        // Opaque first, then the see-through ones.
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < renderers.size(); ++i) {
                MeshRenderer* mr = renderers[i];
                if (!(cam->cullingMask & (1 << (mr->gameObject()->layer() & 31)))) continue;
                auto* filter = mr->GetComponent<MeshFilter>();
                if (!filter || !filter->mesh || filter->mesh->vertices.empty()) continue;
                if (!InsideFrustum(vp, mr->bounds())) continue;
                // Being inside the frustum is what counts as seen, even if other geometry covers
                // the object or its material slots draw nothing.
                seen[i] = 1;
                GpuMesh& g = UploadMesh(filter->mesh);
                // Material slots beyond the sub-meshes, and sub-meshes beyond the slots, are not
                // drawn.
                const int slots = std::min(mr->materialCount(), static_cast<int>(g.parts.size()));
                Matrix4x4 model = mr->transform()->localToWorldMatrix();
                Matrix4x4 mvp = vp * model;
                bool placed = false;
                // Sub-mesh k with material slot k; slot 0 draws the default
                // material when it is empty, a later empty slot draws nothing.
                for (int slot = 0; slot < slots; ++slot) {
                    static const Material kDefault;
                    const Material* slotMat = slot == 0 ? mr->sharedMaterial.get() : mr->GetSharedMaterial(slot).get();
                    if (!slotMat && slot > 0) continue;
                    const Material& mat = slotMat ? *slotMat : kDefault;
                    const GLsizei count = g.parts[static_cast<size_t>(slot)].second;
                    if (count == 0) continue;
                    // The material's own alpha decides; transparency in the texture or the vertex
                    // colours does not move a material into the second pass. One mesh can have
                    // slots in both passes.
                    bool transparent = mat.color.a < 0.999f;
                    if ((pass == 1) != transparent) continue;
                    // The matrices and the vertex array are set by the first slot drawn in this
                    // pass, so a mesh with nothing to draw here costs no calls and is not counted.
                    if (!placed) {
                        glUniformMatrix4fv(s.world.U("uMvp"), 1, GL_FALSE, mvp.m);
                        glUniformMatrix4fv(s.world.U("uModel"), 1, GL_FALSE, model.m);
                        glBindVertexArray(g.vao);
                        placed = true;
                    }
                    glUniform4f(s.world.U("uColor"), mat.color.r, mat.color.g, mat.color.b, mat.color.a);
                    // Materials are lit unless the shader name begins with "Unlit" or "UI/".
                    bool lit = mat.shader.rfind("Unlit", 0) != 0 && mat.shader.rfind("UI/", 0) != 0;
                    glUniform1i(s.world.U("uLit"), lit ? 1 : 0);
                    Color glow = EmissionOf(mat);
                    glUniform3f(s.world.U("uEmission"), glow.r, glow.g, glow.b);
                    Vector2 st = mat.mainTextureScale(), off = mat.mainTextureOffset();
                    glUniform4f(s.world.U("uTexST"), st.x, st.y, off.x, off.y);
                    auto tex = std::dynamic_pointer_cast<Texture>(mat.mainTexture());
                    glActiveTexture(GL_TEXTURE0);
                    glBindTexture(GL_TEXTURE_2D, Upload(tex ? Resolve(tex, "") : nullptr, nullptr));
                    // See-through surfaces are tested against depth but do not write it, so that
                    // one does not hide another drawn after it.
                    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
                    // The last argument is an offset in bytes into the bound index buffer: a part
                    // starting at index 6 lies at byte 24.
                    glDrawElements(
                        GL_TRIANGLES, count, GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(static_cast<size_t>(g.parts[static_cast<size_t>(slot)].first) *
                                                sizeof(uint32_t)));
                    ++s.stats.drawCalls;
                }
                if (placed) ++s.stats.meshes;
            }
        // A see-through mesh may have left depth writing off, and glClear obeys that mask too: the
        // next camera's depth would not be cleared.
        glDepthMask(GL_TRUE);
        DrawWorldText(*cam, vp, texts, static_cast<float>(vw), static_cast<float>(vh));
        if (!target) DrawFlares(*cam, vp, flares, vx, vy, static_cast<float>(vw), static_cast<float>(vh));
        // The camera's image effect: the channels its material drops are
        // blacked out over the camera's viewport.
        if (std::shared_ptr<Material> effect = ImageEffects::After(cam)) {
            bool red = true, green = true, blue = true;
            ImageEffects::ChannelMask(*effect, red, green, blue);
            // With all three channels kept there is nothing to black out.
            if (!(red && green && blue)) {
                glEnable(GL_SCISSOR_TEST);
                glScissor(vx, vy, vw, vh);
                // Writing is opened only for the dropped channels, so the black clear sets those
                // to 0 and leaves the others and the alpha as drawn. The full mask comes back
                // afterwards, or later draws would lose channels.
                glColorMask(red ? GL_FALSE : GL_TRUE, green ? GL_FALSE : GL_TRUE, blue ? GL_FALSE : GL_TRUE, GL_FALSE);
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDisable(GL_SCISSOR_TEST);
            }
        }
    }
    // The UI is drawn next and expects the main framebuffer, the whole viewport and no depth test,
    // whichever camera came last.
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(0, 0, s.width, s.height);
    glDisable(GL_DEPTH_TEST);
    if (texturesOnly) return;

    // Visibility: newly seen renderers hear it, and so do the ones no camera
    // sees any more.
    std::vector<Ref<Renderer>> now;
    for (size_t i = 0; i < renderers.size(); ++i)
        if (seen[i]) {
            renderers[i]->SetVisible(true);
            now.emplace_back(renderers[i]);
        }
    // Renderers destroyed since the last frame come up as null and are passed over; the others
    // that were visible then and are not now are told so.
    for (auto& r : s.visible)
        if (r && std::none_of(now.begin(), now.end(), [&](const Ref<Renderer>& n) { return n.get() == r.get(); }))
            r->SetVisible(false);
    s.visible = std::move(now);
}

// Fences the commands so far and waits while more than kFramesInFlight
// frames are queued ahead of the GPU.
void WaitForOldFrames();

// The hooks are added once for the process and outlive Stop, so a second Start does not double
// them. That is why the input and render hooks check the surface each time they run.
void Register() {
    State& s = S();
    if (s.registered) return;
    s.registered = true;
    Engine::AddSystem(EnginePhase::Input, [] {
        State& st = S();
        if (!st.surface) return;
        // PumpEvents may change the stored width and height through its arguments; when it returns
        // false, the program is asked to quit.
        if (!st.surface->PumpEvents(st.width, st.height)) Application::Quit();
    });
    Engine::AddSystem(EnginePhase::Render, [] {
        if (!S().surface) return;
        if (S().options.drawEachFrame) {
            RenderSystem::RenderFrame();
            RenderSystem::Present();
            return;
        }
        // Frames drawn on demand still keep the render textures current: a
        // camera drawing into one may draw only some frames (the minimap
        // draws every other), and the frame asked for shows what it drew.
        const std::vector<Camera*> cameras = Camera::allCameras();
        if (std::none_of(cameras.begin(), cameras.end(), [](Camera* c) {
                return c->isActiveAndEnabled() && dynamic_cast<RenderTexture*>(c->targetTexture.get());
            }))
            return;
        // No Present follows on this path, so the fence is set here; otherwise the commands of
        // these cameras could pile up without limit.
        DrawWorld(true);
        WaitForOldFrames();
    });
    // Static render settings would carry over from one engine run to the next. The screen goes
    // back to the size Start settled on, which it stored in the options.
    Engine::AddInitHook([] {
        State& st = S();
        RenderSettings::Reset();
        Sky::SkyBox::Reset();
        st.visible.clear();
        if (st.surface && st.options.width > 0 && st.options.height > 0)
            Screen::SetResolution(st.options.width, st.options.height);
    });
}

}  // namespace

// A point 5 units in front of the camera has z = 5 in its local space and z = -5 after the flip.
Matrix4x4 RenderSystem::ViewMatrix(const Camera& cam) {
    // The camera looks along its +z; OpenGL's eye space looks along -z.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * cam.transform()->worldToLocalMatrix();
}

// Maps the near plane to -1 and the far plane to 1. In perspective with near 1 and far 3 the depth
// terms are -2 and -3: at z = -1 that is (2 - 3) / 1 = -1, at z = -3 it is (6 - 3) / 3 = 1. The
// planes must differ, as both branches divide by f - n.
Matrix4x4 RenderSystem::ProjectionMatrix(const Camera& cam, float aspect) {
    Matrix4x4 p = Matrix4x4::zero;
    float n = cam.nearClipPlane, f = cam.farClipPlane;
    if (cam.orthographic) {
        // The size is half the view's height: 5 with an aspect of 1.6 shows 8 units to each side.
        float t = cam.orthographicSize, r = t * aspect;
        p(0, 0) = 1.0f / r;
        p(1, 1) = 1.0f / t;
        p(2, 2) = -2.0f / (f - n);
        p(2, 3) = -(f + n) / (f - n);
        p(3, 3) = 1.0f;
    } else {
        // The field of view is the vertical angle in degrees; at 90 degrees t is 1.
        float t = 1.0f / std::tan(cam.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
        p(0, 0) = t / aspect;
        p(1, 1) = t;
        p(2, 2) = -(f + n) / (f - n);
        p(2, 3) = -2.0f * f * n / (f - n);
        p(3, 2) = -1.0f;
    }
    return p;
}

// Tries a window if one is asked for, then an offscreen context, and returns false when neither
// opens or none is wanted. The message keeps the last reason, for startMessage. Calling it while
// running stops the old surface first.
bool RenderSystem::Start(const RenderOptions& options) {
    State& s = S();
    if (s.surface) Stop();
    s.options = options;
    int w = options.width > 0 ? options.width : Screen::width();
    int h = options.height > 0 ? options.height : Screen::height();
    std::string why;
    s.message.clear();
    if (options.surface == SurfaceKind::Window) {
        s.surface = OpenWindow(options, w, h, why);
        if (!s.surface) {
            s.message = "no window (" + why + "): drawing offscreen";
            Debug::LogWarning("Render: " + s.message);
            why.clear();
        }
    }
    if (!s.surface && options.surface != SurfaceKind::None) s.surface = OpenOffscreen(why);
    if (!s.surface) {
        if (options.surface != SurfaceKind::None) {
            s.message = "no OpenGL (" + why + "): running headless";
            Debug::LogWarning("Render: " + s.message);
        }
        return false;
    }
    // The size actually opened is stored, since the options may have held 0 for the screen's own;
    // the init hook sets the screen from it.
    s.options.width = w;
    s.options.height = h;
    Screen::SetResolution(w, h);
    // From here on a GL context is needed, so nothing of this can move above the opening of the
    // surface.
    MakeTargets(w, h);
    s.ui = Link(kUiVertex, kUiFragment);
    s.flow = Link(kUiVertex, kFlowFragment);
    s.world = Link(kWorldVertex, kWorldFragment);
    s.sky = Link(kSkyVertex, kSkyFragment);
    s.text = Link(kWorldTextVertex, kWorldTextFragment);
    s.flare = Link(kFlareVertex, kFlareFragment);
    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVert), reinterpret_cast<void*>(offsetof(UIVert, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVert), reinterpret_cast<void*>(offsetof(UIVert, u)));
    // The colour is four bytes normalised by the GPU, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVert), reinterpret_cast<void*>(offsetof(UIVert, r)));
    s.atlas.Create();
    // A missing or broken font is told when drawing starts, not at the first
    // text drawn (which a run drawing only its screenshots may never reach).
    FontMetrics::Default().loaded();
    s.stats = FrameStats{};
    s.drawn = false;
    Register();
    return true;
}

// Frees the GL objects while the context still exists and deletes the surface last. A second call
// finds no surface and returns.
void RenderSystem::Stop() {
    State& s = S();
    if (!s.surface) return;
    for (GLsync fence : s.inFlight) glDeleteSync(fence);
    s.inFlight.clear();
    PaintPass::ReleaseContext();
    for (auto& [k, t] : s.textures) glDeleteTextures(1, &t.id);
    for (auto& [k, m] : s.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [k, t] : s.targets) DeleteTarget(t);
    s.targets.clear();
    s.textures.clear();
    s.meshes.clear();
    s.files.clear();
    s.atlas.Destroy();
    glDeleteVertexArrays(1, &s.uiVao);
    glDeleteBuffers(1, &s.uiVbo);
    if (s.skyVao) {
        glDeleteVertexArrays(1, &s.skyVao);
        glDeleteBuffers(1, &s.skyVbo);
        // The sky, text and flare buffers are made when their name is 0. A name left over from
        // this context would be used in the next one, where it means nothing.
        s.skyVao = s.skyVbo = 0;
    }
    if (s.textVao) {
        glDeleteVertexArrays(1, &s.textVao);
        glDeleteBuffers(1, &s.textVbo);
        s.textVao = s.textVbo = 0;
    }
    if (s.flareVao) {
        glDeleteVertexArrays(1, &s.flareVao);
        glDeleteBuffers(1, &s.flareVbo);
        s.flareVao = s.flareVbo = 0;
    }
    // Resetting the program also drops its cached uniform locations, which need not hold for the
    // program linked at the next Start.
    for (Program* p : {&s.ui, &s.flow, &s.world, &s.sky, &s.text, &s.flare}) {
        glDeleteProgram(p->id);
        *p = Program{};
    }
    glDeleteFramebuffers(1, &s.fbo);
    glDeleteRenderbuffers(1, &s.color);
    glDeleteRenderbuffers(1, &s.depth);
    s.fbo = s.color = s.depth = 0;
    delete s.surface;
    // The null pointer is what active() and the hooks go by.
    s.surface = nullptr;
    s.visible.clear();
}

bool RenderSystem::active() { return S().surface != nullptr; }
SurfaceKind RenderSystem::surface() { return S().surface ? S().surface->kind() : SurfaceKind::None; }
int RenderSystem::width() { return S().width; }
int RenderSystem::height() { return S().height; }
const FrameStats& RenderSystem::lastFrame() { return S().stats; }
const std::string& RenderSystem::startMessage() { return S().message; }

// Takes a position counted from the top left and works headless too. If the surface queues the
// click itself nothing more is done; otherwise it is delivered at once as a press and a release.
void RenderSystem::Click(float x, float y) {
    State& s = S();
    int w = s.surface ? s.width : Screen::width(), h = s.surface ? s.height : Screen::height();
    if (s.surface && s.surface->QueueClick(x, y, w, h)) return;
    // Turns y over and aims at the pixel's centre: in a height of 600, y = 0 becomes 599.5.
    Vector2 p(x + 0.5f, static_cast<float>(h) - y - 0.5f);
    EventSystem::PointerDown(-1, p);
    EventSystem::PointerUp(-1, p);
}

void RenderSystem::RenderFrame() {
    State& s = S();
    if (!s.surface) return;
    // The surface follows the screen setting.
    if (Screen::width() != s.width || Screen::height() != s.height) MakeTargets(Screen::width(), Screen::height());
    // The running count of frames has to survive the reset of the other numbers.
    int frames = s.stats.frames;
    s.stats = FrameStats{};
    s.stats.frames = frames + 1;
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glViewport(0, 0, s.width, s.height);
    // The state is set afresh because other code may have changed it since the last frame. The
    // scissor must be off, or the clear would miss part of the target.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawWorld();
    DrawUI();
    // ReadPixels uses these two to decide whether the picture is current.
    s.drawn = true;
    s.drawnFrame = Time::frameCount();
}

// Shows what the last RenderFrame left in the framebuffer; it draws nothing itself.
void RenderSystem::Present() {
    State& s = S();
    if (!s.surface) return;
    s.surface->Present(s.fbo, s.width, s.height);
    WaitForOldFrames();
}

namespace {
void WaitForOldFrames() {
    State& s = S();
    // A fence that could not be made is null and is not queued. With a limit of 2, the third fence
    // makes the loop wait for the first.
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) s.inFlight.push_back(fence);
    while (static_cast<int>(s.inFlight.size()) > RenderSystem::kFramesInFlight) {
        GLsync oldest = s.inFlight.front();
        s.inFlight.pop_front();
        // Flushes the commands before it and waits until the GPU passed it
        // (giving up, with a warning, after ten seconds).
        int seconds = 0;
        while (glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull) == GL_TIMEOUT_EXPIRED)
            if (++seconds == 10) {
                Debug::LogWarning("the GPU has not finished a frame in 10 s; drawing goes on");
                break;
            }
        glDeleteSync(oldest);
    }
}
}  // namespace

int RenderSystem::framesInFlight() { return static_cast<int>(S().inFlight.size()); }

// Returns the main picture as RGBA bytes with the top row first, drawing a frame when needed. With
// nothing running it returns false and leaves the arguments alone.
bool RenderSystem::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) {
    State& s = S();
    if (!s.surface) return false;
    // Without a frame drawn each frame, what was drawn last may be stale.
    if (!s.drawn || (!s.options.drawEachFrame && s.drawnFrame != Time::frameCount())) RenderFrame();
    // The size is read after the possible draw, because RenderFrame may have followed a change of
    // the screen size.
    w = s.width;
    h = s.height;
    std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(w) * 4;
    // OpenGL gives the bottom row first, so the rows are turned over: with h = 3 the raw row 2
    // becomes row 0.
    for (int y = 0; y < h; ++y) std::copy_n(&raw[(h - 1 - y) * row], row, &rgba[y * row]);
    return true;
}

bool RenderSystem::Screenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        Debug::LogWarning("Screenshot: nothing is drawn (headless run): " + path);
        return false;
    }
    if (!WritePng(path, rgba, w, h)) {
        Debug::LogWarning("Screenshot: cannot write " + path);
        return false;
    }
    return true;
}

// Makes no GL objects, so it works without a context; TargetOf makes the framebuffer at the first
// use. Sizes below 1 become 1.
std::shared_ptr<RenderTexture> RenderTexture::Create(const std::string& name, int width, int height) {
    auto t = std::make_shared<RenderTexture>();
    t->name = name;
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    return t;
}

// Changes the numbers only. TargetOf sees the difference at the next use and makes a new black
// target, so the old picture is gone.
void RenderTexture::Resize(int newWidth, int newHeight) {
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
}

RenderTexture::~RenderTexture() {
    State& s = S();
    auto it = s.targets.find(uid());
    if (it == s.targets.end()) return;
    // Without a surface there is no context to delete in, so only the entry is removed.
    if (s.surface) DeleteTarget(it->second);
    s.targets.erase(it);
}

bool RenderTexture::ReadPixels(std::vector<uint8_t>& rgba) const {
    State& s = S();
    if (!s.surface) return false;
    // A texture that was never drawn into gets its target here and reads as black.
    State::Target& t = TargetOf(*this);
    std::vector<uint8_t> raw(static_cast<size_t>(t.width) * t.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(t.width) * 4;
    for (int y = 0; y < t.height; ++y) std::copy_n(&raw[(t.height - 1 - y) * row], row, &rgba[y * row]);
    return true;
}

namespace {
// A failed compile is logged, and the shader is returned all the same; the failure then shows
// again when the program is linked.
GLuint CompileGlShader(GLenum type, const char* src, const char* who) {
    GLuint sh = glCreateShader(type);
    glShaderSource(sh, 1, &src, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(sh, sizeof(log), nullptr, log);
        Debug::LogError(std::string(who) + ": shader does not compile: " + log);
    }
    return sh;
}
}  // namespace

// Returns the program even when it did not link, so a caller that has another way to go asks for
// the link status itself, as ProgramForContext does.
GLuint LinkGlProgram(const char* vertexSource, const char* fragmentSource, const char* who) {
    const GLuint program = glCreateProgram();
    const GLuint v = CompileGlShader(GL_VERTEX_SHADER, vertexSource, who);
    const GLuint f = CompileGlShader(GL_FRAGMENT_SHADER, fragmentSource, who);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go when the program is deleted, so
    // the caller has just the program to free.
    glDeleteShader(v);
    glDeleteShader(f);
    return program;
}

}  // namespace Platform
