#pragma once
// The kinds of condition that company levels ask for, their names in the
// company table and on screen, and how each is measured.
#include <string>

#include "platform/core/behaviour.h"

enum class ConditionType {
    PlayerLevel = 0,
    FindCityCount = 1,
    GarageCount = 2,
    InUseCityCount = 3,
    InUseStaffCount = 4,
    BigTruckHeadCount = 5,
    TrailCount = 6,
    Count = 7,
};

class CNConditionDataManager : public Platform::Behaviour {
public:
    // "角色等级", "已拓展城市", "拥有车库", "已使用城市", "在岗司机", "牵引车数量",
    // "挂车数量"; "" for Count and any other value.
    static std::string ConditionToString(ConditionType type);
    // The kind whose name equals the text, else Count.
    static ConditionType StringToCondition(const std::string& text);
    // The current amount of a kind; Count (and any unknown value) measures 0.
    static int CurrentConditionValue(ConditionType type);
};
