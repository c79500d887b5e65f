#pragma once
// The owner of the one current job, in the menu scene and the game scene
// alike: loads the job at start and, every 10 s of scaled time, saves it
// together with the total play time.
#include <memory>
#include <vector>

#include "framework/templates/singleton_component.h"
#include "platform/core/resources.h"
#include "trip/job_data_object.h"
#include "trip/jobs_data_unit.h"

class JobsDataManager : public Tarn::Template::SingletonComponent<JobsDataManager> {
public:
    // The older main-job table, set in the scene.
    std::shared_ptr<Platform::TextAsset> jobsDataAsset;
    std::unique_ptr<JobDataObject> jobDataObject = std::make_unique<JobDataObject>();
    std::vector<std::shared_ptr<JobsDataUnit>> mainJobsList;
    // Seconds since the last save.
    float time = 0.0f;
    // Total play time, seconds.
    float totalTime = 0.0f;

    // The manager's job when the manager exists and has a job, else none.
    static JobDataObject* CurrentJobData();
    // No manager, or the job's stored pose is exactly (0,0,0).
    static bool IsNewJob();
    // The first main job that is not finished (at most one entry).
    std::vector<std::shared_ptr<JobsDataUnit>> currentMainList() const;
    // Reads the older main-job table into mainJobsList.
    void ReadJobsData();

    void Start() override;
    void Update() override;

protected:
    void OnWake() override;
};
