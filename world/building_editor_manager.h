#pragma once
// The authoring scene of a map: its placed chunks (the place records bind
// to them), the slot quad tree that pairs the slots where chunks join, and
// the theme statistics of the scene.
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"
#include "world/quad_tree.h"
#include "world/road_network_db.h"

class Chunck;
class ChunckSlot;

class BuildingEditorManager : public Tarn::Template::SingletonComponent<BuildingEditorManager> {
public:
    std::shared_ptr<DebugDB> debugDB;
    std::shared_ptr<RoadNetworkDB> db;
    Platform::Ref<Platform::GameObject> root;
    std::vector<Platform::Ref<Chunck>> chuncks;
    std::vector<Platform::Ref<ChunckSlot>> slots;
    int targetScaler = 30;
    bool useQuadTree = false;
    std::unique_ptr<QuadTree<ChunckSlot>> quadTreeSlot;
    bool showQuadTree = false;

    void SetMapScaler() {}
    // Fills the slot tree with every slot of the scene's chunks.
    void RebuildQuadTree(const Platform::Rect& bounds);
};

struct BuldingAnalysisThemeItem {
    int32_t id = 0;
    std::string path;
    int32_t num = 0;
};

struct BuildingAnalysisData {
    std::vector<BuldingAnalysisThemeItem> themeUsedInfo;
    // Theme use of the editor scene's chunks, by theme id; none (logged
    // "null") without a configuration hub.
    static std::shared_ptr<BuildingAnalysisData> Create();
};
