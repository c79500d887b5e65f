/*
 * Adds the transport company's managers to the career data's object and binds the roster and the
 * hire messages. BuildCompanyData comes first: it fills the hub and remembers the hired-driver
 * manager in builtStaff. One of the two set-up calls then follows. They bind the same roster, but
 * the menu's version also shows the hire's outcome and adds the hiring market to the remembered
 * manager.
 */
#include "scenes/company_bindings.h"

#include "career/data/company_menus.h"
#include "career/data/cn_data_manager.h"
#include "career/data/cn_garage_data_manager.h"
#include "career/data/cn_goods_data_manager.h"
#include "career/data/cn_staff_center_data_manager.h"
#include "career/data/cn_staff_data_manager.h"
#include "career/data/cn_task_config.h"
#include "career/data/cn_task_data_unit.h"
#include "career/data/staff_roster_of_manager.h"
#include "menus/warning_pop_up_panel.h"
#include "platform/core/bindings.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"

namespace Scenes {

namespace {

// The menu's warning popup shows the hire's outcome.
class MenuCompany : public CompanyMenus {
public:
    void ShowStaffFull() override { WarningPopUpPanel::Show(WarningPopUpType::StaffFullPane); }
    // The driver's name is not used. Success goes through the panel's instance, so without a panel
    // it passes silently, while the other two outcomes use the static Show.
    void ShowEmploySuccess(const std::string&) override {
        if (WarningPopUpPanel* panel = WarningPopUpPanel::Instance()) panel->ToShowEmployStaffSuccess();
    }
    void ShowEmployFail() override { WarningPopUpPanel::Show(WarningPopUpType::EmployFail); }
};

// Away from the menu the career data's log line is all there is.
class AwayCompany : public CompanyMenus {
public:
    void ShowStaffFull() override {}
    void ShowEmploySuccess(const std::string&) override {}
    void ShowEmployFail() override {}
};

// Stands in for the empty roster that BindCareer binds, which is why the set-up calls have to come
// after it.
StaffRosterOfManager roster;
// The hired-driver manager of the scene being built (the hub registers
// itself only once the scene's objects wake).
Platform::Ref<CNStaffDataManager> builtStaff;
MenuCompany menuCompany;
AwayCompany awayCompany;

std::shared_ptr<Platform::TextAsset> Table(const char* path) { return Platform::Resources::LoadText(path); }

}  // namespace

void BuildCompanyData(Platform::GameObject* go, CNDataManager* hub) {
    auto* staff = go->AddComponent<CNStaffDataManager>();
    auto* kinds = go->AddComponent<CNStaffKindDataManager>();
    kinds->staffKindFile = Table(CNStaffKindDataManager::kKindPath);
    auto* info = go->AddComponent<CNStaffInfoDataManager>();
    info->surnameFile = Table("career/staff_surnames");
    info->maleNameFile = Table("career/staff_male_names");
    info->femaleNameFile = Table("career/staff_female_names");
    info->nativePlaceFile = Table("career/staff_native_places");
    staff->staffKindDataManager = kinds;
    staff->staffInfoDataManager = info;
    auto* garages = go->AddComponent<CNGarageDataManager>();
    garages->priceFile = Table(CNGarageDataManager::kPricePath);
    hub->staffDataManager = staff;
    // Replaced at every build, so the set-up below works on the latest scene's manager.
    builtStaff = staff;
    hub->garageDataManager = garages;
    hub->starRecordDataManager = go->AddComponent<CNStarRecordDataManager>();
    auto* goods = go->AddComponent<CNGoodsDataManager>();
    goods->goodsListFile = Table(CNGoodsDataManager::kGoodsPath);
    goods->cityGoodsDataManager = go->AddComponent<CNCityGoodsDataManager>();
    // The goods are read during the build and not on waking, so the list file and the city goods
    // manager have to be set before this line.
    goods->ReadData();
    auto* orders = go->AddComponent<CNOrderDataManager>();
    orders->probablityDataFile = Table(CNOrderDataManager::kWeightPath);
    // The task generation tables, read when the scene wakes.
    go->AddComponent<CNTaskConfig>();
    // This manager and the task pool are added to the object without a hub field.
    go->AddComponent<CNTaskReflashDataManager>();
    go->AddComponent<CNTaskDataPoolManager>();
    hub->goodsDataManager = goods;
    hub->orderDataManager = orders;
}

void SetUpCompany() {
    Platform::Bindings::Bind<CareerStaffRoster>(&roster);
    // The silent variant: a hire ends without a popup, and no hiring market is added.
    Platform::Bindings::Bind<CompanyMenus>(&awayCompany);
}

void SetUpCompanyMenu() {
    Platform::Bindings::Bind<CareerStaffRoster>(&roster);
    Platform::Bindings::Bind<CompanyMenus>(&menuCompany);
    // Without a preceding build there is no manager and the market is skipped. Call this once per
    // build, since every call adds another market component and points the manager at the newest.
    if (CNStaffDataManager* staff = builtStaff.get()) staff->staffCenterDataManager = staff->gameObject()->AddComponent<CNStaffCenterDataManager>();
}

}  // namespace Scenes
