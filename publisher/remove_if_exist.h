#pragma once
// RemoveIfExist: a guard against duplicate objects by name. The first object
// of a name to start is registered for the whole run; any later object of
// that name destroys itself at its start, even when the registered one is
// gone by then.
#include <map>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"

class RemoveIfExist : public Platform::Behaviour {
public:
    // Object name to the object registered under it (never removed in a run).
    static std::map<std::string, Platform::Ref<Platform::GameObject>>& dicts();

    void Start() override;
};
