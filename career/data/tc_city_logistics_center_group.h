#pragma once
// The open logistics centres of one task city, in centre-table order.
#include <memory>
#include <vector>

#include "career/data/tc_logistics_center_data.h"

class TCCityLogisticsCenterGroup {
public:
    std::vector<std::shared_ptr<TCLogisticsCenterData>> centerList;

    // More than one centre.
    bool IsMultiple() const { return centerList.size() > 1; }
    // A weighted random centre: draw r from 0 to the weight sum (both ends
    // included) and take the first centre after which r is 0 or less; the
    // first centre when none is reached; none (logged) without centres.
    std::shared_ptr<TCLogisticsCenterData> GetRandomCenterData() const;
    // None with at most one centre; else a random link of a uniformly random
    // centre.
    std::shared_ptr<TCLogisticsCenterLinkData> GetRandomLinkData() const;
};
