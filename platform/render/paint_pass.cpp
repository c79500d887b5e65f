#include "platform/render/paint_pass.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/debug.h"
#include "platform/render/gl.h"
#include "platform/render/render_system.h"
#include "platform/ui/sprite.h"

namespace Platform {

namespace {

// Each triangle is drawn as the quad of the texels it may paint; the
// fragment keeps only the texel centres inside the triangle, with the same
// barycentric test and interpolation as a texel-by-texel rasteriser, so the
// two agree texel for texel.
const char* kPaintVertex = R"(#version 330 core
layout(location = 0) in vec2 aTexel;
layout(location = 1) in vec4 aP01;
layout(location = 2) in vec2 aP2;
layout(location = 3) in vec3 aL0;
layout(location = 4) in vec3 aL1;
layout(location = 5) in vec3 aL2;
uniform vec2 uSize;
flat out vec4 vP01;
flat out vec2 vP2;
flat out vec3 vL0;
flat out vec3 vL1;
flat out vec3 vL2;
void main() {
    vP01 = aP01;
    vP2 = aP2;
    vL0 = aL0;
    vL1 = aL1;
    vL2 = aL2;
    gl_Position = vec4(aTexel / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPaintFragment = R"(#version 330 core
flat in vec4 vP01;
flat in vec2 vP2;
flat in vec3 vL0;
flat in vec3 vL1;
flat in vec3 vL2;
uniform sampler2D _MainTex;
uniform sampler2D _Dec;
uniform ivec2 uDecSize;
uniform vec4 _Color;
uniform float _Flip;
uniform float uHalf;
uniform float uDepth;
out vec4 fragColor;
void main() {
    float x0 = vP01.x, y0 = vP01.y, x1 = vP01.z, y1 = vP01.w, x2 = vP2.x, y2 = vP2.y;
    float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    float cx = gl_FragCoord.x, cy = gl_FragCoord.y;
    float b1 = ((cx - x0) * (y2 - y0) - (x2 - x0) * (cy - y0)) / area;
    float b2 = ((x1 - x0) * (cy - y0) - (cx - x0) * (y1 - y0)) / area;
    float b0 = 1.0 - b1 - b2;
    if (b0 < -1e-4 || b1 < -1e-4 || b2 < -1e-4) discard;
    vec3 l = vL0 * b0 + vL1 * b1 + vL2 * b2;
    if (l.z < 0.0 || l.z > uDepth || abs(l.x) > uHalf || abs(l.y) > uHalf) discard;
    float u = l.x / (2.0 * uHalf) + 0.5;
    float v = l.y / (2.0 * uHalf) + 0.5;
    if (_Flip > 0.5) u = 1.0 - u;
    ivec2 d = clamp(ivec2(int(u * float(uDecSize.x)), int((1.0 - v) * float(uDecSize.y))), ivec2(0), uDecSize - 1);
    vec4 s = texelFetch(_Dec, d, 0);
    vec4 tint = clamp(_Color, 0.0, 1.0);
    float a = s.a * tint.a;
    if (a <= 0.0) discard;
    vec4 dst = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    fragColor = vec4(dst.rgb * (1.0 - a) + s.rgb * tint.rgb * a, 1.0);
}
)";

// A texture of the pass: the GL texture and, for a target, its framebuffer.
struct Surface2D {
    GLuint tex = 0, fbo = 0;
};

Surface2D MakeSurface(int w, int h, const uint8_t* rows, bool framebuffer) {
    Surface2D s;
    glGenTextures(1, &s.tex);
    glBindTexture(GL_TEXTURE_2D, s.tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows as they stand: row 0 of the pixels is row 0 of the texture, the
    // same row the texel-space triangles call y = 0.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (framebuffer) {
        glGenFramebuffers(1, &s.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.tex, 0);
    }
    return s;
}

void DeleteSurface(Surface2D& s) {
    if (s.fbo) glDeleteFramebuffers(1, &s.fbo);
    if (s.tex) glDeleteTextures(1, &s.tex);
    s = Surface2D{};
}

// The paint material's program and its vertex layout, linked once for the
// drawing context and kept until the context goes (RenderSystem::Stop calls
// ReleaseContext): a frame that paints only binds them.
struct PaintProgram {
    GLuint program = 0, vao = 0, vbo = 0;
    GLint uSize = -1, uMain = -1, uDec = -1, uDecSize = -1, uColor = -1, uFlip = -1, uHalf = -1, uDepth = -1;
    bool failed = false;  // did not link in this context: painting stays on the CPU
};

PaintProgram& Program() {
    static PaintProgram p;
    return p;
}

int g_links = 0;

// The program of this context, linked on first use; null when it does not
// link (said once).
const PaintProgram* ProgramForContext() {
    PaintProgram& p = Program();
    if (p.program) return &p;
    if (p.failed) return nullptr;
    ++g_links;
    p.program = LinkGlProgram(kPaintVertex, kPaintFragment, "Paint");
    GLint linked = 0;
    glGetProgramiv(p.program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Debug::LogError("Paint: the paint material's shaders do not link; painting on the CPU");
        glDeleteProgram(p.program);
        p.program = 0;
        p.failed = true;
        return nullptr;
    }
    p.uSize = glGetUniformLocation(p.program, "uSize");
    p.uMain = glGetUniformLocation(p.program, "_MainTex");
    p.uDec = glGetUniformLocation(p.program, "_Dec");
    p.uDecSize = glGetUniformLocation(p.program, "uDecSize");
    p.uColor = glGetUniformLocation(p.program, "_Color");
    p.uFlip = glGetUniformLocation(p.program, "_Flip");
    p.uHalf = glGetUniformLocation(p.program, "uHalf");
    p.uDepth = glGetUniformLocation(p.program, "uDepth");
    glGenVertexArrays(1, &p.vao);
    glGenBuffers(1, &p.vbo);
    glBindVertexArray(p.vao);
    glBindBuffer(GL_ARRAY_BUFFER, p.vbo);
    const GLsizei stride = 17 * sizeof(float);
    const int sizes[6] = {2, 4, 2, 3, 3, 3};
    size_t offset = 0;
    for (int i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset * sizeof(float)));
        offset += sizes[i];
    }
    return &p;
}

}  // namespace

void PaintPass::ReleaseContext() {
    PaintProgram& p = Program();
    if (p.vbo) glDeleteBuffers(1, &p.vbo);
    if (p.vao) glDeleteVertexArrays(1, &p.vao);
    if (p.program) glDeleteProgram(p.program);
    p = PaintProgram{};
}

int PaintPass::programLinks() { return g_links; }

struct PaintPass::Impl {
    const PaintProgram* gl = nullptr;
    // One painted texture: the current texels and the spare render target
    // the next paint draws into; the spare differs from the current texels
    // only inside the stale rect (texels, end exclusive).
    struct Target {
        Texture* texture = nullptr;
        uint64_t uid = 0;
        int width = 0, height = 0;
        Surface2D current, spare;
        int stale[4] = {0, 0, 0, 0};
    };
    std::vector<Target> targets;
    struct Decal {
        uint64_t version = 0;
        Surface2D surface;
    };
    std::unordered_map<uint64_t, Decal> decals;
    std::vector<float> vertices;

    // The renderer's state, put back at the end.
    GLint drawFbo = 0, readFbo = 0, programWas = 0, vaoWas = 0, bufferWas = 0, activeWas = 0;
    GLint tex0 = 0, tex1 = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    GLboolean blend = GL_FALSE, depth = GL_FALSE, scissor = GL_FALSE, cull = GL_FALSE;

    Target& TargetFor(Texture& t) {
        for (Target& existing : targets)
            if (existing.uid == t.uid() && existing.texture == &t) return existing;
        Target n;
        n.texture = &t;
        n.uid = t.uid();
        n.width = t.width;
        n.height = t.height;
        n.current = MakeSurface(t.width, t.height, t.pixels.data(), true);
        n.spare = MakeSurface(t.width, t.height, t.pixels.data(), true);
        targets.push_back(n);
        return targets.back();
    }

    GLuint DecalFor(const Texture& d) {
        Decal& e = decals[d.uid()];
        if (e.surface.tex && e.version == d.version()) return e.surface.tex;
        DeleteSurface(e.surface);
        e.surface = MakeSurface(d.width, d.height, d.pixels.data(), false);
        e.version = d.version();
        return e.surface.tex;
    }
};

PaintPass::PaintPass() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<PaintPass> PaintPass::Begin() {
    if (!RenderSystem::active()) return nullptr;
    std::unique_ptr<PaintPass> pass(new PaintPass());
    Impl& m = *pass->impl_;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m.drawFbo);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m.readFbo);
    glGetIntegerv(GL_CURRENT_PROGRAM, &m.programWas);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m.vaoWas);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m.bufferWas);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &m.activeWas);
    glGetIntegerv(GL_VIEWPORT, m.viewport);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m.tex0);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &m.tex1);
    m.blend = glIsEnabled(GL_BLEND);
    m.depth = glIsEnabled(GL_DEPTH_TEST);
    m.scissor = glIsEnabled(GL_SCISSOR_TEST);
    m.cull = glIsEnabled(GL_CULL_FACE);

    m.gl = ProgramForContext();
    if (!m.gl) return nullptr;  // the destructor puts the state back
    return pass;
}

bool PaintPass::Paint(Texture& target, const Texture& decal, const PaintStroke& stroke) {
    Impl& m = *impl_;
    if (target.width <= 0 || target.height <= 0 || decal.width <= 0 || decal.height <= 0) return false;
    if (target.pixels.size() < static_cast<size_t>(target.width) * target.height * 4) return false;
    if (decal.pixels.size() < static_cast<size_t>(decal.width) * decal.height * 4) return false;
    Impl::Target& t = m.TargetFor(target);
    const GLuint decalTex = m.DecalFor(decal);

    // The quads of the texels each triangle may paint, drawn last to first:
    // where two triangles share texels the one drawn last wins, and that is
    // the first, as in a texel-by-texel pass that paints every texel once.
    m.vertices.clear();
    int lo[2] = {t.width, t.height}, hi[2] = {-1, -1};
    for (auto it = stroke.triangles.rbegin(); it != stroke.triangles.rend(); ++it) {
        const PaintTriangle& tri = *it;
        const int x0 = std::max(0, tri.minX), x1 = std::min(t.width - 1, tri.maxX);
        const int y0 = std::max(0, tri.minY), y1 = std::min(t.height - 1, tri.maxY);
        if (x1 < x0 || y1 < y0) continue;
        lo[0] = std::min(lo[0], x0), lo[1] = std::min(lo[1], y0);
        hi[0] = std::max(hi[0], x1), hi[1] = std::max(hi[1], y1);
        const float minX = static_cast<float>(x0), maxX = static_cast<float>(x1 + 1);
        const float minY = static_cast<float>(y0), maxY = static_cast<float>(y1 + 1);
        const float corners[6][2] = {{minX, minY}, {maxX, minY}, {maxX, maxY},
                                     {minX, minY}, {maxX, maxY}, {minX, maxY}};
        for (const auto& c : corners) {
            m.vertices.insert(m.vertices.end(), {c[0], c[1], tri.x[0], tri.y[0], tri.x[1], tri.y[1], tri.x[2], tri.y[2]});
            for (const Vector3& l : tri.local) m.vertices.insert(m.vertices.end(), {l.x, l.y, l.z});
        }
    }
    if (m.vertices.empty()) return true;

    // The spare target brought up to the current texels where it differs
    // from them and where this stroke paints, the decal drawn there over
    // the old texels (read from the current ones), and the two swapped: the
    // rest of the texture is never touched.
    const int rect[4] = {lo[0], lo[1], hi[0] + 1, hi[1] + 1};
    int copy[4] = {rect[0], rect[1], rect[2], rect[3]};
    if (t.stale[2] > t.stale[0] && t.stale[3] > t.stale[1]) {
        copy[0] = std::min(copy[0], t.stale[0]), copy[1] = std::min(copy[1], t.stale[1]);
        copy[2] = std::max(copy[2], t.stale[2]), copy[3] = std::max(copy[3], t.stale[3]);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.current.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.spare.fbo);
    glBlitFramebuffer(copy[0], copy[1], copy[2], copy[3], copy[0], copy[1], copy[2], copy[3], GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, t.spare.fbo);
    glViewport(0, 0, t.width, t.height);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    const PaintProgram& gl = *m.gl;
    glUseProgram(gl.program);
    glUniform2f(gl.uSize, static_cast<float>(t.width), static_cast<float>(t.height));
    glUniform1i(gl.uMain, 0);
    glUniform1i(gl.uDec, 1);
    glUniform2i(gl.uDecSize, decal.width, decal.height);
    glUniform4f(gl.uColor, stroke.tint.r, stroke.tint.g, stroke.tint.b, stroke.tint.a);
    glUniform1f(gl.uFlip, stroke.flip ? 1.0f : 0.0f);
    glUniform1f(gl.uHalf, stroke.halfSize);
    glUniform1f(gl.uDepth, stroke.depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.current.tex);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, decalTex);
    glBindVertexArray(gl.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(float)), m.vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m.vertices.size() / 17));
    std::swap(t.current, t.spare);
    std::copy(rect, rect + 4, t.stale);
    return true;
}

void PaintPass::End() {
    Impl& m = *impl_;
    for (Impl::Target& t : m.targets) {
        // The texture may have been resized or refilled meanwhile: only a
        // texture still of the painted size takes the result.
        if (t.texture && t.texture->uid() == t.uid && t.texture->width == t.width && t.texture->height == t.height) {
            t.texture->pixels.resize(static_cast<size_t>(t.width) * t.height * 4);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, t.current.fbo);
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, t.width, t.height, GL_RGBA, GL_UNSIGNED_BYTE, t.texture->pixels.data());
            t.texture->MarkModified();
        }
        DeleteSurface(t.current);
        DeleteSurface(t.spare);
    }
    m.targets.clear();
}

void PaintPass::Finish() { glFinish(); }

PaintPass::~PaintPass() {
    Impl& m = *impl_;
    End();
    for (auto& [uid, d] : m.decals) DeleteSurface(d.surface);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m.drawFbo);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.readFbo);
    glUseProgram(m.programWas);
    glBindVertexArray(m.vaoWas);
    glBindBuffer(GL_ARRAY_BUFFER, m.bufferWas);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m.tex1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.tex0);
    glActiveTexture(m.activeWas);
    glViewport(m.viewport[0], m.viewport[1], m.viewport[2], m.viewport[3]);
    auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
    set(GL_BLEND, m.blend);
    set(GL_DEPTH_TEST, m.depth);
    set(GL_SCISSOR_TEST, m.scissor);
    set(GL_CULL_FACE, m.cull);
}

}  // namespace Platform
