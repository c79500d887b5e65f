#pragma once
// Tarn::Template::ListedComponent<T>: every live instance of a kind, in the
// order in which they woke. An instance is listed from its wake to its
// destruction (disabling it does not remove it). Subclasses of T share T's
// list. All() hands out the list itself; destroying an instance while
// walking it invalidates the walk, so collect first when a broadcast may
// destroy listeners. Version() changes whenever the list does, so that what
// was worked out from it can be kept until then.
#include <algorithm>
#include <vector>

#include "platform/core/behaviour.h"

namespace Tarn::Template {

template <class T>
class ListedComponent : public Platform::Behaviour {
public:
    static const std::vector<T*>& All() { return m_all; }
    static unsigned long Version() { return m_version; }
    // Replaces the list with a new, empty one.
    static void NewList() {
        std::vector<T*>().swap(m_all);
        ++m_version;
    }

    void Awake() final { OnWake(); }
    void OnDestroy() final { OnDestroyed(); }

protected:
    ListedComponent() = default;

    virtual void OnWake() {
        m_all.push_back(static_cast<T*>(this));
        ++m_version;
    }

    virtual void OnDestroyed() {
        auto it = std::find(m_all.begin(), m_all.end(), static_cast<T*>(this));
        if (it != m_all.end()) m_all.erase(it);
        ++m_version;
        if (m_all.empty()) NewList();
    }

    static inline std::vector<T*> m_all;
    static inline unsigned long m_version = 0;
};

}  // namespace Tarn::Template
