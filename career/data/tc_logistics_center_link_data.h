#pragma once
// A one-way link between two logistics centres of one task city.
#include <memory>
#include <string>

class TCLogisticsCenterData;

class TCLogisticsCenterLinkData {
public:
    // The centres are owned by the centre table; the link only points at them.
    std::weak_ptr<TCLogisticsCenterData> fromCenterData;
    std::weak_ptr<TCLogisticsCenterData> toCenterData;
    float distance = 0.0f;  // km

    static std::shared_ptr<TCLogisticsCenterLinkData> Create(const std::shared_ptr<TCLogisticsCenterData>& from,
                                                             const std::shared_ptr<TCLogisticsCenterData>& to,
                                                             float distance);
    std::shared_ptr<TCLogisticsCenterData> FromCenterData() const { return fromCenterData.lock(); }
    std::shared_ptr<TCLogisticsCenterData> ToCenterData() const { return toCenterData.lock(); }
    // The destination centre's shown name (empty without one).
    std::string toCenterName() const;
};
