#pragma once
// Stand-alone demos of the engines under the game: the chunk world and its
// route finder (the whole map built with the vehicle at the debug start, a
// chunk theme browser, a 3 x 3 tile grid, the auto-drive, a minimap camera,
// a quad-tree benchmark, a crowd spawner) and the paint engine (a painted
// car, a decal shot along a ray, decal textures swapped every frame). Each
// is a component of a demo scene that is started by name (--scene); nothing
// in the game leads there.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/behaviour.h"
#include "platform/core/coroutine.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/spline/spline.h"
#include "world/quad_tree.h"

class Chunck;
class PaintableTexture;
class TruckData;
namespace Platform {
class BoxCollider;
class Camera;
class GameObject;
class Texture;
}  // namespace Platform

// The whole map built, the vehicle spawned at the debug start portal as the
// player's vehicle; TestNav asks for a route to the debug end portal.
class BuildingDemo2 : public Platform::Behaviour {
public:
    std::shared_ptr<TruckData> vehicle;
    Platform::Ref<Platform::GameObject> spawn, end;

    void Start() override;
    void TestNav();
    Platform::GameObject* spawnedVehicle() const { return spawned_.get(); }

private:
    Platform::Coroutine StartUp();
    Platform::Ref<Platform::GameObject> spawned_;
};

// Shows one chunk template at a time, chosen among the road network's
// themes.
class ChunckSample : public Platform::Behaviour {
public:
    int idx = 0;
    Platform::Ref<Chunck> chunck;
    int themeId = -1;

    // -1 and then every theme id of the current road network; empty without
    // a world configuration.
    static std::vector<int> ThemeIds();
    // The editor's choice: idx moves to the first theme of that id (kept
    // when none has it).
    void SetThemeId(int id);
    void Prev();
    void Next();
    // Replaces the shown chunk by an instance of the theme at idx.
    void Spawn();
    void Update() override;

private:
    static int ThemeCount();
};

// Nine tiles in three rows of three, 500 m apart, centred on the grid.
class Grid : public Platform::Behaviour {
public:
    std::vector<std::string> paths;

    // The local position of tile (i, j).
    static Platform::Vector3 TilePosition(int i, int j);
    // The template tile k = 3 i + j takes from n paths.
    static int TemplateIndex(int k, int n) { return n > 0 ? k % n : -1; }

    void BuildAll();
    void BuildAsncAll();
    void BuildAsnc();
    // The tiles placed so far, in placing order.
    const std::vector<Platform::Ref<Platform::GameObject>>& tiles() const { return tiles_; }

private:
    Platform::Coroutine BuildAsncAllRoutine();
    Platform::Coroutine LoadTileRoutine(int i, int j, std::string path);
    Platform::GameObject* PlaceTile(const std::string& path, int i, int j);
    std::vector<Platform::Ref<Platform::GameObject>> tiles_;
};

// Hands its splines to the player vehicle's auto-drive and starts it 1 s
// later.
class DemoAutoDrive : public Platform::Behaviour {
public:
    std::vector<Platform::Ref<Platform::Splines::Spline>> paths;
    void Start() override;
    void StartAutoDrive();
};

// An item of the quad-tree benchmark: a point on the ground plane.
class QuadCell : public Platform::Behaviour, public IQuadTreeData {
public:
    Platform::Color col = Platform::Color::white;
    Platform::Rect Rect() const override;
    // Shows col on the cell's renderer, when it has one.
    void SetColor(const Platform::Color& c);
};

class TestQuadTree : public Platform::Behaviour {
public:
    Platform::Ref<Platform::BoxCollider> col;
    std::unique_ptr<QuadTree<QuadCell>> quadTree;
    Platform::Ref<Platform::BoxCollider> target;
    std::vector<Platform::Ref<QuadCell>> cells;
    // The prefab path of a cell.
    std::string cellTemplate;

    // A collider's bounds on the ground plane: x and z of the minimum
    // corner and the size.
    static Platform::Rect GroundRect(const Platform::BoxCollider* box);

    void Start() override;
    void GenCells();
    void Retrieve();
    void Test1();
    void Test2();
};

// A top-down camera over the player: large (whole screen) or small (the
// lower right corner); M toggles, R reloads the scene.
class MinMapCamera : public Platform::Behaviour {
public:
    Platform::Ref<Platform::Camera> camera;
    bool isBig = false;
    void Start() override;
    void Update() override;
    void Toggle() { isBig = !isBig; }
};

// A few figures round the origin, and the player's vehicle among them.
class UnitManager : public Platform::Behaviour {
public:
    static inline const std::string kFigurePath = "Female";
    static UnitManager* Instance;
    float GenRange = 50.0f;  // the spawn range is fixed at 50
    std::vector<Platform::Ref<Platform::GameObject>> mUnitList;

    std::vector<Platform::Ref<Platform::GameObject>>& UnitList() { return mUnitList; }
    // Spawns one more figure.
    void Spawn();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// Builds the first painted vehicle of the customisation database at the
// origin and makes it the decal manager's car; again on "RecreateCar".
class PaintingDemo : public Tarn::Template::SingletonComponent<PaintingDemo> {
public:
    Platform::Ref<Platform::GameObject> currentCar;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RecreateCar();

protected:
    void OnWake() override;
};

// Shoots its decal along its forward axis onto what the ray hits.
class DemoPainter : public Platform::Behaviour {
public:
    std::shared_ptr<Platform::Texture> Decal;
    float DecalSize = 2.0f;
    static constexpr float kReach = 1000.0f;
    // Whether something was hit (and a paint queued).
    bool DebugPaint();
    void Paint() { DebugPaint(); }
};

// Two decal textures, filled from a default and a paint image, set in turn
// as "_DecalTex" of every paintable part's material each frame.
class TestRT : public Platform::Behaviour {
public:
    static inline const std::string DecalTex = "_DecalTex";
    static constexpr int kSize = 2048;
    std::vector<Platform::Ref<PaintableTexture>> paintableTextures;
    std::shared_ptr<Platform::Texture> defaultTexture, paintTexture, tempRT;
    std::shared_ptr<Platform::Texture> defaultRT, paintRT;

    // A new kSize x kSize repeating texture of format's filtering.
    static std::shared_ptr<Platform::Texture> MakeTarget(const std::string& name, const Platform::Texture* format);
    // Scales source over the whole of target (nearest texel); a source
    // without pixels leaves target white.
    static void Fill(Platform::Texture& target, const Platform::Texture* source);

    void Awake() override;
    void Start() override;
    void Update() override;
};
