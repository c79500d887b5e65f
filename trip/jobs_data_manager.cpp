/*
 * Ties the current job to the running game and keeps the table of main jobs. Start restores the
 * job, then Update counts play time and saves the job and the total together at intervals. The
 * static queries accept a missing manager or job object, whereas Start and Update need
 * jobDataObject to be set.
 */
#include "trip/jobs_data_manager.h"

#include <exception>

#include "framework/utilities/design_table.h"
#include "platform/core/debug.h"
#include "platform/text/text_format.h"
#include "platform/core/time.h"
#include "vehicle/data_manager.h"

// The pointer is borrowed from the manager, and null means no job is active.
JobDataObject* JobsDataManager::CurrentJobData() {
    JobsDataManager* manager = Instance();
    if (!manager || !manager->jobDataObject || manager->jobDataObject->jobKey.empty()) return nullptr;
    return manager->jobDataObject.get();
}

bool JobsDataManager::IsNewJob() {
    JobsDataManager* manager = Instance();
    if (!manager || !manager->jobDataObject) return true;
    // Exactly (0,0,0): the vector comparison forgives about 1e-5, and a pose
    // stored that close to the origin is still a stored pose.
    const Platform::Vector3& p = manager->jobDataObject->playerPosition;
    return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f;
}

std::vector<std::shared_ptr<JobsDataUnit>> JobsDataManager::currentMainList() const {
    for (const auto& job : mainJobsList)
        if (!job->IsFinish()) return {job};
    return {};
}

// Appends to mainJobsList without clearing it, so a second call would add the table again.
void JobsDataManager::ReadJobsData() {
    if (!jobsDataAsset) return;
    const std::string text = jobsDataAsset->text;
    for (const auto& line : DesignTable::Split(text, '\n')) {
        const auto f = DesignTable::Split(line, ';');
        // Blank and short lines are skipped without a log entry.
        if (f.size() < 15) continue;
        // The try covers one line, so an unreadable number loses that job only. The job joins the
        // list last, so a half-read one never gets in.
        try {
            auto job = std::make_shared<JobsDataUnit>();
            job->isMain = true;
            job->jobName = f[0];
            job->jobDescribe = f[1];
            job->goodsName = f[2];
            job->goodsType = f[3];
            job->fromCity = f[4];
            job->toCity = f[5];
            job->unlockLevel = Platform::ParseInt(f[6]);
            job->reward = Platform::ParseFloat(f[7]);
            job->xp = Platform::ParseFloat(f[8]);
            job->truckID = Platform::ParseInt(f[9]);
            job->loadTime = Platform::ParseFloat(f[10]);
            job->jobNeedTime = Platform::ParseFloat(f[11]);
            job->passengerCount = Platform::ParseInt(f[12]);
            job->distence = Platform::ParseFloat(f[13]);
            job->showTime = Platform::ParseFloat(f[14]);
            job->InitValue();
            mainJobsList.push_back(std::move(job));
        } catch (const std::exception& e) {
            Platform::Debug::LogError(e.what());
        }
    }
}

void JobsDataManager::OnWake() {
    SingletonComponent<JobsDataManager>::OnWake();
    // A duplicate component stops here and does not read the stored total.
    if (Instance() != this) return;
    totalTime = DataManager::TotalTime();
}

void JobsDataManager::Start() {
    // Loading comes first because GetJobData builds the definition from the loaded order.
    jobDataObject->LoadData();
    jobDataObject->GetJobData();
}

void JobsDataManager::Update() {
    const float dt = Platform::Time::deltaTime();
    time += dt;
    totalTime += dt;
    // Saves after a little more than ten seconds of scaled time, so a crash costs about that much
    // progress.
    if (time > 10.0f) {
        jobDataObject->SaveData();
        time = 0.0f;
        DataManager::SetTotalTime(totalTime);
    }
}
