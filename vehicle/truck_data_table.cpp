/*
 * Turns the text of the vehicle and trailer body tables into shared records. ReadTrucks and
 * ReadBodies walk the rows from DesignTable::Rows, read columns by fixed position through a
 * FieldReader and report repeated ids. Material and picture names go through the resource
 * registry, so vehicles naming the same material hold one object and are recoloured together. The
 * Shipped functions load and parse their table once, then hand out the same list for the rest of
 * the run.
 */
#include "vehicle/truck_data_table.h"

#include <set>
#include <string>

#include "framework/utilities/design_table.h"
#include "framework/utilities/game_tool.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"

using Platform::Color;

namespace {

// Reads the fields of one row, logging every field that keeps its default.
class FieldReader {
public:
    // Holds a reference to the row and a view of the table name, so both must outlive the reader.
    FieldReader(const DesignTable::Row& row, std::string_view table) : row_(row), table_(table) {}

    const std::string& Text(size_t i) const { return row_[i]; }

    // out is written only on success, so a bad price field leaves payValue at 10000.
    void Int(size_t i, int32_t& out) const {
        bool ok = false;
        const int value = DesignTable::Int(row_[i], ok);
        if (ok)
            out = value;
        else
            Warn(i, "is not a whole number");
    }

    void Float(size_t i, float& out) const {
        float value = 0.0f;
        // Plain numbers end here. Other text is converted by DesignTable::Float, whose result
        // replaces out; text with a percent sign takes that path without a warning.
        if (Platform::TryParseFloat(row_[i], value)) {
            out = value;
            return;
        }
        out = DesignTable::Float(row_[i]);
        if (row_[i].find('%') == std::string::npos) Warn(i, "is not a number, read as 0");
    }

    // A kind stored as its number, 0 .. count - 1.
    template <class E>
    void Kind(size_t i, E& out, int count) const {
        // The range is checked before the cast. truckType has count 5, so 4 becomes GuaChe, while
        // 5 is logged and leaves QingKa.
        bool ok = false;
        const int value = DesignTable::Int(row_[i], ok);
        if (ok && value >= 0 && value < count)
            out = static_cast<E>(value);
        else
            Warn(i, "is not a kind from 0 to " + std::to_string(count - 1));
    }

    // The parts are counted before converting: 1:0:0 has three, so it is logged and out stays
    // untouched, while 1:0:0:1 is converted.
    void Colour(size_t i, Color& out) const {
        if (GameTool::StringToStringArray(row_[i], ':').size() < 4) {
            Warn(i, "is not a colour r:g:b:a");
            return;
        }
        out = GameTool::StringToColor(row_[i], out);
    }

    // Identifies the row by its first column, which is the id in the vehicle table but the name in
    // the body table.
    void Warn(size_t i, const std::string& what) const {
        Platform::Debug::LogWarning(Platform::Format("{0} {1}: field {2} \"{3}\" {4}; default kept", table_, row_[0], i,
                                                     row_[i], what));
    }

private:
    const DesignTable::Row& row_;
    std::string_view table_;
};

// The shared record registered under the path, made and registered when
// nothing is; none for an empty name.
template <class T, class Make>
std::shared_ptr<T> SharedRecord(const std::string& path, Make make) {
    if (auto found = Platform::Resources::Load<T>(path)) return found;
    std::shared_ptr<T> made = make();
    // Registering before returning lets the next call with this path find the record instead of
    // making a second one.
    Platform::Resources::Register(path, made);
    return made;
}

// The prefix must match the one TruckData uses in headMaterial and bodyMaterial, or the two would
// not reach the same record.
std::shared_ptr<Platform::Material> MaterialNamed(const std::string& name) {
    if (name.empty()) return nullptr;
    return SharedRecord<Platform::Material>("Bus/Materials/" + name,
                                            [&] { return std::make_shared<Platform::Material>(name); });
}

std::shared_ptr<Platform::Sprite> SpriteAt(const std::string& path) {
    if (path.empty()) return nullptr;
    return SharedRecord<Platform::Sprite>(path, [&] { return Platform::Sprite::Create(path, 256.0f, 128.0f); });
}

std::shared_ptr<Platform::Texture> TextureAt(const std::string& path) {
    if (path.empty()) return nullptr;
    return SharedRecord<Platform::Texture>(path, [&] { return Platform::Texture::Create(path, 512, 256); });
}

// Logs a repeated id: look-ups answer the first record with an id.
void NoteDuplicate(std::set<std::string>& seen, const std::string& id, std::string_view table) {
    // insert reports false for an id already in the set. The caller still adds the repeated record
    // to its list.
    if (!seen.insert(id).second)
        Platform::Debug::LogWarning(Platform::Format("{0}: id {1} appears twice; look-ups find the first", table, id));
}

std::string TableText(const char* path) {
    std::shared_ptr<Platform::TextAsset> asset = Platform::Resources::LoadText(path);
    if (!asset) {
        Platform::Debug::LogError(std::string("Vehicle table ") + path + " is missing");
        return {};
    }
    return asset->text;
}

}  // namespace

std::vector<std::shared_ptr<TruckData>> TruckDataTable::ReadTrucks(std::string_view text) {
    constexpr std::string_view table = "TruckData";
    std::vector<std::shared_ptr<TruckData>> records;
    std::set<std::string> seen;
    // The field count passed here is 41 because the highest column read below is 40; a new column
    // needs both changed together.
    for (const DesignTable::Row& row : DesignTable::Rows(text, kTruckFields, table)) {
        if (row[0].empty()) {
            Platform::Debug::LogWarning("TruckData: a row without an id is skipped");
            continue;
        }
        const FieldReader f(row, table);
        // fuel, health and numberID have no column and keep their initial zeros here;
        // TruckData::Init sets the first two.
        auto t = std::make_shared<TruckData>();
        t->id = f.Text(0);
        t->name = "TruckData" + t->id;
        t->title = f.Text(1);
        f.Kind(2, t->truckType, static_cast<int>(TruckData::TruckTypeValue::COUNT));
        // TruckSize has no count member, so its three kinds are given as a literal.
        f.Kind(3, t->truckSize, 3);
        f.Kind(4, t->type, static_cast<int>(TCCarType::Count));
        f.Int(5, t->unlockLevel);
        f.Int(6, t->payValue);
        f.Int(7, t->goldValue);
        f.Int(8, t->idx);
        f.Float(9, t->maxDistance);
        f.Float(10, t->maxFuel);
        f.Float(11, t->fuelPerKM);
        f.Int(12, t->qibuMoney);
        f.Int(13, t->kmMoney);
        t->chengke = f.Text(14);
        f.Int(15, t->showState);
        f.Int(16, t->ticketNum);
        f.Int(17, t->gaosufei);
        f.Float(18, t->weight);
        f.Float(19, t->maxHealth);
        f.Float(20, t->LoadCapacity);
        f.Float(21, t->xpAddition);
        f.Float(22, t->repairPayUnit);
        f.Float(23, t->highWayStationPayUnit);
        f.Kind(24, t->goodsNeed, 3);
        f.Int(25, t->minPassengerCount);
        f.Int(26, t->maxPassengerCount);
        t->prefabName = f.Text(27);
        t->headMaterialName = f.Text(28);
        t->defaultColorMaterial = MaterialNamed(f.Text(29));
        t->bodyMaterialName = f.Text(30);
        t->iconMaterial = MaterialNamed(f.Text(31));
        t->wordMaterial = MaterialNamed(f.Text(32));
        f.Colour(33, t->headDefaultColor);
        f.Colour(34, t->bodyDefaultColor);
        f.Colour(35, t->iconDefaultColor);
        f.Colour(36, t->wordDefaultColor);
        f.Colour(37, t->bodyLicenseDefaultColor);
        // An empty piece between commas gives null from MaterialNamed and is left out, so the list
        // holds no null entries.
        for (const std::string& other : GameTool::StringToStringArray(f.Text(38), ','))
            if (auto material = MaterialNamed(other)) t->headOtherMaterials.push_back(material);
        t->truckSprite = SpriteAt(f.Text(39));
        t->texture = TextureAt(f.Text(40));
        // The named head and body materials are the ones the colours go to.
        MaterialNamed(t->headMaterialName);
        // Only the registration matters, so the result is dropped. TruckData looks these materials
        // up by name later; with no entry to find, headMaterial falls back to defaultColorMaterial
        // and bodyMaterial gives none.
        MaterialNamed(t->bodyMaterialName);
        NoteDuplicate(seen, t->id, table);
        records.push_back(std::move(t));
    }
    return records;
}

std::vector<std::shared_ptr<TruckBodyConfig>> TruckDataTable::ReadBodies(std::string_view text) {
    constexpr std::string_view table = "TruckBodyConfig";
    std::vector<std::shared_ptr<TruckBodyConfig>> records;
    std::set<std::string> seen;
    for (const DesignTable::Row& row : DesignTable::Rows(text, kBodyFields, table)) {
        // In this table the id is the second column; the first holds the record's name.
        if (row[1].empty()) {
            Platform::Debug::LogWarning("TruckBodyConfig: a row without an id is skipped");
            continue;
        }
        const FieldReader f(row, table);
        auto b = std::make_shared<TruckBodyConfig>();
        b->name = f.Text(0);
        b->id = f.Text(1);
        b->title = f.Text(2);
        b->truckType = f.Text(3);
        f.Int(4, b->unlockLevel);
        f.Int(5, b->payValue);
        f.Float(6, b->weight);
        f.Float(7, b->maxFuel);
        f.Float(8, b->maxHealth);
        f.Float(9, b->fuelPerKM);
        f.Float(10, b->LoadCapacity);
        NoteDuplicate(seen, b->id, table);
        records.push_back(std::move(b));
    }
    return records;
}

const std::vector<std::shared_ptr<TruckData>>& TruckDataTable::ShippedTrucks() {
    // The local static is initialised on the first call only, so an empty list from a missing
    // table also stays for the rest of the run.
    static const std::vector<std::shared_ptr<TruckData>> records = ReadTrucks(TableText(kTruckTablePath));
    return records;
}

const std::vector<std::shared_ptr<TruckBodyConfig>>& TruckDataTable::ShippedBodies() {
    static const std::vector<std::shared_ptr<TruckBodyConfig>> records = ReadBodies(TableText(kBodyTablePath));
    return records;
}
