#pragma once
// The hiring market: four candidates in each of two tiers, the talent
// market (money; a hire can fail; a new list every real hour, refreshed by
// hand five times a day free and five times after a video) and the
// headhunter (premium currency; a hire always succeeds; a new list every real
// day, refreshed for 5 premium units).
#include <memory>
#include <string>
#include <vector>

#include "career/data/cn_staff_data_manager.h"
#include "platform/core/behaviour.h"

enum class CNStaffCenterLevel : int { Low = 0, High = 1, Count = 2 };

class CNStaffCenterDataManager : public Platform::Behaviour {
public:
    enum class StaffStage : int { Wait = 0, Success = 1, Fail = 2 };

    struct StaffDataUnit {
        CNStaffInfoDataManager::StaffInfoData infoData;
        StaffStage staffStage = StaffStage::Wait;
        CNStaffCenterLevel centerLevel = CNStaffCenterLevel::Low;
        // The hire's price in the tier's currency; -1 (logged) when the staff
        // department has no price for the rarity.
        int Price() const;
        float BaseSuccessPer() const;
        float SuccessPer() const;
        void EmployStaff();
        std::string ToLine() const;
        // False when the line cannot be read.
        bool FromLine(const std::string& line);
    };

    struct StaffGroupData {
        CNStaffCenterLevel centerLevel = CNStaffCenterLevel::Low;
        std::vector<std::shared_ptr<StaffDataUnit>> staffList;
        std::string Key() const;
        int LastReflashHour() const;
        void SetLastReflashHour(int value) const;
        int LastReflashDay() const;
        void SetLastReflashDay(int value) const;
        void CreateStaffList();
        void CheckTimeReflash();
        // False when a stored line cannot be read.
        bool LoadStaffData();
        void SaveStaffData() const;
    };

    static constexpr int LowOneDayFreeTime = 5;
    static constexpr int LowOneDayADTime = 5;
    static constexpr int HighReflashPay = 5;
    static inline bool haveNewReflash = false;

    std::vector<StaffGroupData> staffGroupDataList;

    static CNStaffCenterDataManager* Instance();
    void Awake() override;
    void Start() override { CheckStaffGroupList(); }
    void CheckStaffGroupList();
    StaffGroupData& GetStaffGroupData(CNStaffCenterLevel tier);
    void ReflashStaffData(CNStaffCenterLevel tier);
    void CheckFreeTimes();
    static int LowRemainingFreeTime();
    static void SetLowRemainingFreeTime(int value);
    static int LowRemainingADTime();
    static void SetLowRemainingADTime(int value);
    static int LastReflashDay();
    static void SetLastReflashDay(int value);
};
