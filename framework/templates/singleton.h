#pragma once
// Tarn::Template::Singleton<T>: a lazily created single instance for plain,
// non-component classes. T derives from Singleton<T> and has a public
// constructor without arguments; constructing a T by hand while one is
// stored fails.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/object.h"

namespace Tarn {

// An operation that is not valid in the object's current state.
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace Template {

template <class T>
class Singleton {
public:
    // The stored instance, created on first access.
    static T* Instance() {
        if (!mUniqueInstance) mUniqueInstance = std::unique_ptr<T>(new T());
        return mUniqueInstance.get();
    }
    static bool Exists() { return mUniqueInstance != nullptr; }
    // Forgets (and deletes) the stored instance; the next Instance() makes a
    // fresh one. Pointers taken from Instance() before are no longer valid.
    static void ClearInstance() { mUniqueInstance.reset(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (mUniqueInstance)
            throw InvalidOperationException("Singleton [" + Platform::TypeName<T>() +
                                            "] cannot be manually instantiated.");
    }
    virtual ~Singleton() = default;

private:
    static inline std::unique_ptr<T> mUniqueInstance;
};

}  // namespace Template
}  // namespace Tarn
