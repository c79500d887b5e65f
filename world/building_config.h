/*
 * Gathers constants and lookup tables that need no instance. The scalars and names are fixed at
 * compile time, whereas the tables are vectors built during program start, so static initialisers
 * in other source files must not rely on them.
 */
#pragma once
// Fixed values of the chunk world: grid and altitude steps, the names of a
// chunk template's children and the road-sign tables of junctions.
#include <vector>

struct BuildingConfig {
    static constexpr int NumberOfChunckPerLayer = 300;
    static constexpr float NaviDistanceScaler = 5.0f;
    static constexpr int MinAltitude = -3;
    static constexpr int MaxAltitude = 5;
    // With the limits above, heights run from -75 to 125. BuildingManager::BuildMap multiplies the
    // altitude by its own literal 25, so a new step has to be set there too.
    static constexpr int AltitudeStep = 25;
    static constexpr float MinDistance = 0.0004f;
    static constexpr float MinK = 0.0004f;
    static constexpr float Sqrt_Two = 1.4142135f;
    static constexpr float One_Divide_Sqrt_Two = 0.70710677f;
    static constexpr const char* PivotNodeName = "pivot";
    static constexpr const char* TrafficNodeName = "traffic";
    static constexpr const char* SlotRootNodeName = "slot_root";
    static constexpr const char* EnvNodeName = "env";
    static constexpr const char* NavRootNodeName = "nav_root";
    static constexpr const char* MinimapNodeName = "minimap";
    static constexpr const char* MiniLineNodeName = "line_root";
    static constexpr const char* PlayerLineName = "player_line";
    static constexpr const char* RoadPointName = "road_point";
    static constexpr const char* NearTreeRoot = "near_tree_root";
    // The road-sign and voice layout of environments is switched off.
    static inline bool DisableEnvLayout = true;

    using Table = std::vector<std::vector<int>>;
    // Rows and entries count from 0, and the order within a row matters: Y_2_MAP holds the same
    // rows as this table with each pair reversed.
    static inline const Table T_1_MAP{{1, 2}, {2, 0}, {0, 1}};
    static inline const Table T_1_MAP_LIJIAO{{1, 2}, {0, 2}, {0, 1}};
    // Row r lists r-1, r-2 and r-3 modulo 4, so row 1 is 0, 3, 2.
    static inline const Table X_1_MAP{{3, 2, 1}, {0, 3, 2}, {1, 0, 3}, {2, 1, 0}};
    static inline const Table X_2_MAP_HUANDAO{{2, 1}, {3, 2}, {0, 3}, {1, 0}};
    static inline const Table X_3_MAP{{1, 0}, {2, 1}, {3, 2}, {0, 3}};
    static inline const Table X_1_MAP_GUODAO_LIJIAO{{1, 2}, {2, 3}, {3, 0}, {0, 1}};
    static inline const Table Y_1_MAP{{2, 1}, {0, 2}, {0, 1}};
    static inline const Table Y_2_MAP{{2, 1}, {0, 2}, {1, 0}};
};
