#pragma once
// The task data hub: a scene singleton that, on wake, reads the task city,
// city link, centre and centre link tables and builds every city's routes.
#include "framework/templates/singleton_component.h"
#include "platform/core/object.h"

class TCCityDataManager;
class TCTaskDataManager;

class TCDataManager : public Tarn::Template::SingletonComponent<TCDataManager> {
public:
    // Set in the scene; a component of the hub's own object is taken when
    // the field is empty.
    Platform::Ref<TCCityDataManager> cityDataManager;
    Platform::Ref<TCTaskDataManager> taskDataManager;

protected:
    void OnWake() override;
};
