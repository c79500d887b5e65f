#pragma once
// The registration the singleton components share: the first instance to
// wake is registered; a later instance that wakes while it lives removes its
// own whole object at the end of the frame; destroying the registered
// instance clears the registration.
#include "platform/core/object.h"

namespace Tarn::Template::detail {

template <class T>
void WakeSingleton(T* self, Platform::Ref<T>& instance, bool& exists) {
    if (!instance) {
        // Nothing registered, or the registered object is already gone.
        instance = self;
        exists = true;
    } else if (instance.get() != self) {
        Platform::Object::Destroy(self->gameObject());
    }
}

template <class T>
void ReleaseSingleton(T* self, Platform::Ref<T>& instance, bool& exists) {
    if (instance.get() == self) {
        exists = false;
        instance.reset();
    }
}

}  // namespace Tarn::Template::detail
