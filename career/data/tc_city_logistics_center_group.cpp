/*
 * Draws a random centre by weight, or a random link from an evenly drawn centre, both from the
 * "career" random stream.
 */
#include "career/data/tc_city_logistics_center_group.h"

#include "platform/core/debug.h"
#include "platform/core/random.h"

std::shared_ptr<TCLogisticsCenterData> TCCityLogisticsCenterGroup::GetRandomCenterData() const {
    if (centerList.empty()) {
        Platform::Debug::Log("TCCityLogisticsCenterGroup: the city has no open logistics centre");
        return nullptr;
    }
    float sum = 0.0f;
    for (const auto& center : centerList) sum += center->reflashPer;
    // With weights 1 and 3, a draw of 2.5 leaves 1.5 after the first centre and -1.5 after the
    // second, which is taken.
    float r = Platform::Random::Stream("career").Range(0.0f, sum);
    for (const auto& center : centerList) {
        r -= center->reflashPer;
        if (r <= 0.0f) return center;
    }
    return centerList.front();
}

// Null can also mean that the drawn centre has no links.
std::shared_ptr<TCLogisticsCenterLinkData> TCCityLogisticsCenterGroup::GetRandomLinkData() const {
    if (!IsMultiple()) return nullptr;
    const auto& center = centerList[Platform::Random::Stream("career").Range(0, static_cast<int>(centerList.size()))];
    return center->GetRandomLinkData();
}
