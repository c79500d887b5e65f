// A driving-scene frame at 1280 x 720 drawn offscreen, with and without the
// sky: the same world (a ground, 300 boxes, a chase camera and a light)
// drawn plain, then with the sky manager (sky gradient, sun light, fog),
// heavy rain particles around the camera (the game's rate) and the minimap camera drawing
// into a texture that a raw image shows. A bare GL loop drawing the same
// triangles from one buffer with one call runs in the same process as the
// baseline. Each frame finishes on the GPU (glFinish); p50, p99 and max of
// the frame's wall time are printed for each, and the sky's ratio to the
// plain frame (the target is at most 1.5); and the same comparison in the
// real game scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/gl.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/render_texture.h"
#include "platform/sky/sky_manager.h"
#include "platform/ui/ui.h"
#include "career/data/tc_city_data.h"
#include "career/data/tc_city_data_manager.h"
#include "career/data/tc_task_data.h"
#include "framework/scene_flow/scene_config.h"
#include "platform/core/application.h"
#include "platform/core/scene_manager.h"
#include "platform/sky/sky_weather_effects.h"
#include "platform/storage/player_prefs.h"
#include "scenes/build_list.h"
#include "trip/game_creater.h"
#include "trip/jobs_data_manager.h"
#include "world/minimap_controller.h"

namespace {

using namespace Platform;

constexpr int kBoxes = 300;
constexpr int kFrames = 240;
constexpr double kFrame = 1.0 / 60.0;

struct Figures {
    double p50 = 0, p99 = 0, max = 0;
};

Figures Percentiles(std::vector<double> us) {
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    return {at(0.5), at(0.99), us.back()};
}

void Report(benchmark::State& state, const std::string& prefix, const Figures& f) {
    state.counters[prefix + "p50_us"] = f.p50;
    state.counters[prefix + "p99_us"] = f.p99;
    state.counters[prefix + "max_us"] = f.max;
}

Camera* BuildWorld() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshFilter>()->mesh = Mesh::Plane(2000, 2000);
    auto* gr = ground->AddComponent<MeshRenderer>();
    gr->sharedMaterial = std::make_shared<Material>("Ground");
    gr->sharedMaterial->color = Color(0.35f, 0.55f, 0.3f);
    auto look = std::make_shared<Material>("Box");
    look->color = Color(0.7f, 0.7f, 0.72f);
    auto box = Mesh::Box({4, 6, 4});
    for (int i = 0; i < kBoxes; ++i) {
        GameObject* b = GameObject::Create("Box");
        b->transform()->SetPosition({-150.0f + (i % 20) * 15.0f, 3.0f, 10.0f + (i / 20) * 20.0f});
        b->AddComponent<MeshFilter>()->mesh = box;
        b->AddComponent<MeshRenderer>()->sharedMaterial = look;
    }
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 6, -12});
    camGo->transform()->SetRotation(Quaternion::Euler(12, 0, 0));
    return camGo->AddComponent<Camera>();
}

void AddSky(Camera* main) {
    auto* sky = GameObject::Create("Sky")->AddComponent<Sky::SkyManager>();
    sky->SetDateTime({.year = 2020, .month = 5, .day = 1, .hour = 17, .minute = 30});
    sky->ChangeWeather(5, false);  // heavy rain
    GameObject* rain = GameObject::Create("Rain", main->transform());
    auto* ps = rain->AddComponent<ParticleSystem>();
    ps->emissionRate = 1200.0f;  // the game's rain
    ps->lifetime = 0.8f;
    // The minimap: a camera over the world into a texture, shown by a raw image.
    GameObject* mapCam = GameObject::Create("MiniMapCamera");
    mapCam->transform()->SetPosition({0, 300, 0});
    mapCam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* cam = mapCam->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 200;
    // As in the game: the minimap camera sees the minimap layer only, where
    // the route lies as a ribbon.
    cam->cullingMask = 1 << 11;
    GameObject* route = GameObject::Create("Route");
    route->SetLayer(11);
    route->AddComponent<MeshFilter>()->mesh =
        Mesh::Ribbon({{0, 0.5f, -500}, {0, 0.5f, 0}, {200, 0.5f, 300}, {200, 0.5f, 800}}, 15.0f);
    route->AddComponent<MeshRenderer>()->sharedMaterial = std::make_shared<Material>("Route");
    main->cullingMask &= ~(1 << 11);
    auto target = RenderTexture::Create("MiniMap", 640, 400);
    cam->targetTexture = target;
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* img = GameObject::CreateWith<RectTransform>("Map", canvas->transform());
    RectTransform::Of(img)->SetSizeDelta({480, 300});
    img->AddComponent<Mask>();
    img->AddComponent<Image>();
    GameObject* raw = GameObject::CreateWith<RectTransform>("MapImage", img->transform());
    RectTransform::Of(raw)->SetSizeDelta({480, 300});
    raw->AddComponent<RawImage>()->SetTexture(target);
}

std::vector<double> TimedFrames(int n) {
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        auto a = std::chrono::steady_clock::now();
        Engine::Step(kFrame);
        glFinish();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count());
    }
    return us;
}

// The bare baseline: the world's triangles in one buffer, one lit draw call.
std::vector<double> BareFrames(int n) {
    const char* vs = "#version 330 core\nlayout(location=0) in vec3 p; layout(location=1) in vec3 nrm;"
                     "uniform mat4 m; out float l; void main(){ l=max(dot(nrm,vec3(0.3,0.9,0.3)),0.0);"
                     "gl_Position=m*vec4(p,1.0);}";
    const char* fs = "#version 330 core\nin float l; out vec4 o; void main(){ o=vec4(vec3(0.4+0.6*l),1.0); }";
    GLuint prog = glCreateProgram();
    for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
        GLuint sh = glCreateShader(type);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        glAttachShader(prog, sh);
    }
    glLinkProgram(prog);
    std::vector<float> data;
    auto append = [&](const Mesh& mesh, const Vector3& at) {
        Mesh copy = mesh;
        if (copy.normals.size() != copy.vertices.size()) copy.RecalculateNormals();
        for (uint32_t idx : copy.triangles) {
            Vector3 v = copy.vertices[idx] + at, nv = copy.normals[idx];
            data.insert(data.end(), {v.x, v.y, v.z, nv.x, nv.y, nv.z});
        }
    };
    append(*Mesh::Plane(2000, 2000), Vector3::zero);
    auto box = Mesh::Box({4, 6, 4});
    for (int i = 0; i < kBoxes; ++i) append(*box, {-150.0f + (i % 20) * 15.0f, 3.0f, 10.0f + (i / 20) * 20.0f});
    GLuint fbo, rb[2], vao, vbo;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(2, rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1280, 720);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1280, 720);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glViewport(0, 0, 1280, 720);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(prog);
    Camera* cam = Camera::main();
    Matrix4x4 mvp = RenderSystem::ProjectionMatrix(*cam, 1280.0f / 720.0f) * RenderSystem::ViewMatrix(*cam);
    glUniformMatrix4fv(glGetUniformLocation(prog, "m"), 1, GL_FALSE, mvp.m);
    std::vector<double> us;
    for (int i = 0; i < n; ++i) {
        auto a = std::chrono::steady_clock::now();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data.size() / 6));
        glFinish();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - a).count());
    }
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteRenderbuffers(2, rb);
    glDeleteFramebuffers(1, &fbo);
    glDeleteProgram(prog);
    return us;
}

void BM_DrivingFrameWithSky(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Init();
        if (!RenderSystem::Start({SurfaceKind::Offscreen, 1280, 720})) {
            state.SkipWithError("no offscreen OpenGL");
            Engine::Shutdown();
            return;
        }
        Camera* main = BuildWorld();
        GameObject::Create("Sun")->AddComponent<Light>();
        TimedFrames(30);
        Figures plain = Percentiles(TimedFrames(kFrames));
        Figures bare = Percentiles(BareFrames(kFrames));
        AddSky(main);
        TimedFrames(60);  // the rain fills the view
        Figures sky = Percentiles(TimedFrames(kFrames));
        state.counters["meshes_drawn"] = RenderSystem::lastFrame().meshes;
        RenderSystem::Stop();
        Engine::Shutdown();
        Report(state, "bare_gl_", bare);
        Report(state, "plain_", plain);
        Report(state, "sky_", sky);
        state.counters["sky_to_plain_p50"] = sky.p50 / plain.p50;
    }
}
BENCHMARK(BM_DrivingFrameWithSky)->Iterations(1)->Unit(benchmark::kSecond);

// The same comparison in the real game scene: Beijing's first order taken in
// the menu, the truck standing at its logistics centre among the city's
// streets, heavy rain. Frames with the sky, fog, the rain particles and the
// minimap camera, then the same frames with all four switched off (the sky
// manager and its weather effects disabled, no sky gradient or fog, the
// minimap camera and its image off), beside the bare GL loop.
void BM_GameSceneFrameWithSky(benchmark::State& state) {
    for (auto _ : state) {
        const auto dir = std::filesystem::temp_directory_path() / "tg-bench-sky-scene";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        Engine::Init();
        PlayerPrefs::Reload();
        if (!RenderSystem::Start({SurfaceKind::Offscreen, 1280, 720})) {
            state.SkipWithError("no offscreen OpenGL");
            Engine::Shutdown();
            return;
        }
        ::Scenes::RegisterBuildList();
        SceneManager::LoadScene(SceneConfig::MenuScene, LoadSceneMode::Single);
        for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
        auto orders = TCCityDataManager::Instance()->GetCityByName("北京")->TaskDataList();
        if (orders.empty() || !JobsDataManager::Instance()) {
            state.SkipWithError("no order in Beijing");
            RenderSystem::Stop();
            Engine::Shutdown();
            return;
        }
        JobsDataManager::Instance()->jobDataObject->SetJob(orders[0]);
        SceneManager::LoadScene(SceneConfig::GameScene, LoadSceneMode::Single);
        for (int i = 0; i < 600 && !(GameCreater::Instance && GameCreater::Instance->started()); ++i) Engine::Step(kFrame);
        Sky::SkyManager* sky = Sky::SkyManager::Instance();
        MinimapController* minimap = MinimapController::Instance();
        if (!GameCreater::Instance || !GameCreater::Instance->started() || !sky || !minimap || !minimap->miniMap) {
            state.SkipWithError("the game scene did not start with its sky and minimap");
            RenderSystem::Stop();
            Engine::Shutdown();
            return;
        }
        const auto& presets = sky->weatherPresets();
        for (size_t i = 0; i < presets.size(); ++i)
            if (presets[i].name == "Rain Heavy") sky->ChangeWeather(static_cast<int>(i), false);
        TimedFrames(120);  // the rain fills the view
        Figures with = Percentiles(TimedFrames(kFrames));
        const int meshesWith = RenderSystem::lastFrame().meshes;
        sky->SetEnabled(false);
        for (Sky::SkyWeatherEffects* fx : FindObjectsOfType<Sky::SkyWeatherEffects>()) {
            fx->SetEnabled(false);
            for (ParticleSystem* ps : {fx->rain.get(), fx->snow.get()})
                if (ps) ps->gameObject()->SetActive(false);
        }
        RenderSettings::sky = false;
        RenderSettings::fog = false;
        if (Camera* cam = minimap->miniMap->miniMapCamera.get()) cam->SetEnabled(false);
        if (RawImage* image = minimap->miniMap->mapImage.get()) image->gameObject()->SetActive(false);
        TimedFrames(30);
        Figures without = Percentiles(TimedFrames(kFrames));
        Figures bare = Percentiles(BareFrames(kFrames));
        state.counters["meshes_drawn"] = meshesWith;
        RenderSystem::Stop();
        Engine::Shutdown();
        Report(state, "bare_gl_", bare);
        Report(state, "without_", without);
        Report(state, "with_", with);
        state.counters["with_to_without_p50"] = with.p50 / without.p50;
        state.counters["with_to_without_p99"] = with.p99 / without.p99;
    }
}
BENCHMARK(BM_GameSceneFrameWithSky)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
