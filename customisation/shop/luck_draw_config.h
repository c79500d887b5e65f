#pragma once
// The luck draw's prize table and its draw rules. A draw first rolls a
// weight group (each distinct weight w is drawn with w / (2 x sum of the
// distinct weights), the largest weight also with the other half of all
// rolls), then one row of that weight, leaving out day-limited rows whose
// allowance for today is spent. The very first draw of a player always
// gives the first row.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/resources.h"

namespace Platform {
class RandomStream;
}

struct LuckDrawData {
    int32_t id = 0;
    // "金钱" money, "金条" premium currency, any other name an item.
    std::string name;
    int32_t num = 0;
    int32_t gailv = 0;  // weight
    int32_t isDay = 0;  // > 0: limited by a day allowance
    int32_t miaoshu = 0;
    int32_t tp = 0;
    int32_t itemId = 0;  // picture
    // The allowance added on the 1st, 2nd, 3rd ... login day.
    std::vector<int32_t> dayList;
};

// The distinct weights of a table, prepared once.
struct LuckDrawWeights {
    std::vector<int32_t> sortArray;  // ascending
    int32_t maxNum = 0;              // their sum
};

class LuckDrawConfig : public Tarn::Template::SingletonComponent<LuckDrawConfig> {
public:
    std::shared_ptr<Platform::TextAsset> luckdrawText;
    std::vector<LuckDrawData> LuckListConfig;

    void Start() override { Read(); }
    void Read();
    // Rows split at line feeds only, fields at ';'; a row with fewer than 3
    // fields is skipped, a broken number or a missing column is logged and
    // drops the row.
    static std::vector<LuckDrawData> ReadRows(const std::string& text);

    static LuckDrawWeights Prepare(const std::vector<LuckDrawData>& rows);
    // The weight group of a roll r in [0, 2 x maxNum).
    static int32_t DrawnWeight(const LuckDrawWeights& weights, int r);
    // The sum of the day list up to the login day, less the items held.
    static int DayAllowance(const LuckDrawData& row, int loginDay, int held);
    // The item count a day-limited row is measured against.
    using HeldCount = std::function<int(const std::string& name)>;
    // Rows of the weight, in table order, without spent day-limited rows.
    static std::vector<int> Candidates(const std::vector<LuckDrawData>& rows, int32_t weight, int loginDay,
                                       const HeldCount& held);
    // One draw: the index of the drawn row, or -1 when the drawn weight has
    // no candidate left. firstDraw gives row 0 without a roll.
    static int Draw(const std::vector<LuckDrawData>& rows, const LuckDrawWeights& weights, bool firstDraw,
                    Platform::RandomStream& dice, int loginDay, const HeldCount& held);
    // The table row a reel cell shows: the cell number modulo the picture
    // count.
    static int ReelRow(int cell, int pictureCount);
};
