#pragma once
// NewTruckConfig: the showroom's three tables (tractor units, body models,
// trailers), read once when the scene starts. Rows are split at line feeds
// only and at ';'; a row of fewer than 3 fields is skipped silently (blank
// lines), a row with a missing or unreadable column is dropped with an
// error line, and reading goes on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/resources.h"

struct NewTruckData {
    int32_t id = 0;
    std::string pinpai;  // brand
    std::string tp;      // model name
    int32_t money = 0;   // not shown: the list shows the catalogue vehicle's price
    int32_t openLv = 0;  // company level that unlocks the tractor
    int32_t maxMaLi = 0;
    int32_t maxSpeed = 0;
    int32_t qianyin = 0;
    int32_t youhao = 0;
    int32_t youxiang = 0;
    std::string qudong;
    float xuhang = 0.0f;
    float dongli = 0.0f;
    float zaizhong = 0.0f;
    float zhidong = 0.0f;
    float fanghu = 0.0f;
};

struct TruckBodyData {
    int32_t id = 0;
    std::string prefab;
};

struct TrailerConfigData {
    int32_t id = 0;
    std::string name;
    int32_t openLv = 0;
    int32_t moneyOpen = 0;
    std::string desc;
};

class NewTruckConfig : public Tarn::Template::SingletonComponent<NewTruckConfig> {
public:
    std::shared_ptr<Platform::TextAsset> newCarData;
    std::shared_ptr<Platform::TextAsset> carBodyData;
    std::shared_ptr<Platform::TextAsset> trailerData;
    std::vector<NewTruckData> truckDataList;
    std::vector<TruckBodyData> truckBodyDataList;
    std::vector<TrailerConfigData> trailerConfigList;

    void Start() override;
    // Reads the three tables anew (trucks, bodies, trailers); stops at the
    // first table that is not assigned.
    void ReadAll();

    // Rows whose unlock level is at or above the company level.
    int getTruckOpenNum() const;
    int getTrailerOpenNum() const;
    // The trailer row at the index; the first row for an index outside the
    // list (with an error line), an empty row without rows.
    TrailerConfigData getTrailer(int id) const;

    // One table's rows; exposed for the tests.
    static std::vector<NewTruckData> ReadTrucks(const std::string& text);
    static std::vector<TruckBodyData> ReadBodies(const std::string& text);
    static std::vector<TrailerConfigData> ReadTrailers(const std::string& text);
};
