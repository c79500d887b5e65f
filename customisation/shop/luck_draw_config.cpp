/*
 * Turns the prize table text into rows and picks from them in two steps, first a weight and then a
 * row carrying it. Prepare must be given the same rows as Draw, since Candidates matches rows to
 * the drawn weight by equality. Draw returns a row index, so its result holds only until the table
 * is read again. The draw rules are static and keep no state; the login day, the held counts and
 * the dice come from the caller.
 */
#include "customisation/shop/luck_draw_config.h"

#include <algorithm>

#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/core/random.h"

namespace {

// Throws on a short row or a bad number, which ReadRows catches, so one bad field costs one row
// and not the table.
int Field(const std::vector<std::string>& f, size_t column) {
    if (column >= f.size()) throw std::runtime_error("missing column " + std::to_string(column));
    bool ok = false;
    const int value = DesignTable::Int(f[column], ok);
    if (!ok) throw std::runtime_error("column " + std::to_string(column) + " \"" + f[column] + "\" is not a number");
    return value;
}

}  // namespace

std::vector<LuckDrawData> LuckDrawConfig::ReadRows(const std::string& text) {
    std::vector<LuckDrawData> out;
    for (const std::string& line : DesignTable::Split(text, '\n')) {
        const std::vector<std::string> f = DesignTable::Split(line, ';');
        if (f.size() < 3) continue;
        try {
            LuckDrawData row;
            row.id = Field(f, 0);
            row.name = f[1];
            row.num = Field(f, 2);
            row.gailv = Field(f, 3);
            row.isDay = Field(f, 4);
            row.miaoshu = Field(f, 5);
            row.tp = Field(f, 6);
            row.itemId = Field(f, 7);
            // The ninth column is needed only here; an unlimited row may end after eight fields.
            if (row.isDay > 0) {
                if (f.size() < 9) throw std::runtime_error("missing column 8");
                for (const std::string& day : DesignTable::Split(f[8], ',')) {
                    bool ok = false;
                    const int value = DesignTable::Int(day, ok);
                    if (!ok) throw std::runtime_error("day list \"" + f[8] + "\" is not a list of numbers");
                    row.dayList.push_back(value);
                }
            }
            if (row.gailv < 0) throw std::runtime_error("negative weight");
            out.push_back(std::move(row));
        } catch (const std::exception& e) {
            Platform::Debug::LogError(std::string("luck draw: a row dropped: ") + e.what());
        }
    }
    return out;
}

void LuckDrawConfig::Read() {
    LuckListConfig = luckdrawText ? ReadRows(luckdrawText->text) : std::vector<LuckDrawData>{};
    if (!luckdrawText) Platform::Debug::LogError("luck draw: no prize table set");
}

LuckDrawWeights LuckDrawConfig::Prepare(const std::vector<LuckDrawData>& rows) {
    LuckDrawWeights w;
    for (const LuckDrawData& row : rows) {
        // Rows sharing a weight count once, so they split one group's chance: weights 10, 30, 30
        // give a sum of 40, not 70.
        if (std::find(w.sortArray.begin(), w.sortArray.end(), row.gailv) != w.sortArray.end()) continue;
        w.sortArray.push_back(row.gailv);
        w.maxNum += row.gailv;
    }
    std::sort(w.sortArray.begin(), w.sortArray.end());
    return w;
}

int32_t LuckDrawConfig::DrawnWeight(const LuckDrawWeights& weights, int r) {
    if (weights.sortArray.empty()) return 0;
    long long sum = 0;
    for (int32_t w : weights.sortArray) {
        sum += w;
        if (r < sum) return w;
    }
    // Rolls from maxNum upward land here. With weights 10 and 30, r 0 to 9 gives 10, 10 to 39
    // gives 30, and 40 to 79 falls through to 30 again.
    return weights.sortArray.back();
}

int LuckDrawConfig::DayAllowance(const LuckDrawData& row, int loginDay, int held) {
    long long sum = 0;
    // The index is compared as a signed number, so a negative login day adds nothing. Days past
    // the end of the list add nothing either: list 2,1,3 on day 2 with 1 held leaves 2 + 1 - 1 =
    // 2.
    for (size_t n = 0; n < row.dayList.size() && static_cast<long long>(n) < loginDay; ++n) sum += row.dayList[n];
    return static_cast<int>(std::clamp<long long>(sum - held, INT32_MIN, INT32_MAX));
}

std::vector<int> LuckDrawConfig::Candidates(const std::vector<LuckDrawData>& rows, int32_t weight, int loginDay,
                                            const HeldCount& held) {
    std::vector<int> out;
    for (size_t n = 0; n < rows.size(); ++n) {
        const LuckDrawData& row = rows[n];
        if (row.gailv != weight) continue;
        if (row.isDay > 0 && DayAllowance(row, loginDay, held ? held(row.name) : 0) < 1) continue;
        out.push_back(static_cast<int>(n));
    }
    return out;
}

int LuckDrawConfig::Draw(const std::vector<LuckDrawData>& rows, const LuckDrawWeights& weights, bool firstDraw,
                         Platform::RandomStream& dice, int loginDay, const HeldCount& held) {
    // Tested before firstDraw, because row 0 must exist to be given.
    if (rows.empty()) return -1;
    if (firstDraw) return 0;
    const int r = dice.Range(0, 2 * weights.maxNum);
    const std::vector<int> candidates = Candidates(rows, DrawnWeight(weights, r), loginDay, held);
    if (candidates.empty()) return -1;
    return candidates[static_cast<size_t>(dice.Range(0, static_cast<int>(candidates.size())))];
}

int LuckDrawConfig::ReelRow(int cell, int pictureCount) {
    // Also keeps the modulo below from dividing by zero. Cell 13 with 5 pictures shows row 3.
    if (pictureCount <= 0 || cell < 0) return 0;
    return cell < pictureCount ? cell : cell % pictureCount;
}
