#include "career/data/tc_logistics_center_link_data.h"

#include "career/data/tc_logistics_center_data.h"

std::shared_ptr<TCLogisticsCenterLinkData> TCLogisticsCenterLinkData::Create(
    const std::shared_ptr<TCLogisticsCenterData>& from, const std::shared_ptr<TCLogisticsCenterData>& to,
    float distance) {
    auto link = std::make_shared<TCLogisticsCenterLinkData>();
    link->fromCenterData = from;
    link->toCenterData = to;
    link->distance = distance;
    return link;
}

std::string TCLogisticsCenterLinkData::toCenterName() const {
    auto to = ToCenterData();
    return to ? to->showName : std::string();
}
