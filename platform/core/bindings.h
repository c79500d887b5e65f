#pragma once
// Interfaces a lower folder owns and an upper folder implements, bound by the
// scene's set-up.
//
// A lower folder that must reach an upper one (the world telling the driving
// display, the career data asking the shop) declares a small interface, and
// calls it through `Bindings::Get<I>()`. The scene's set-up (the composition
// root in scenes/) binds an implementation for every interface its
// components call. A single-mode scene load starts with no binding at all, so
// nothing carries over from the scene before and nothing stands in by
// default; a test binds its own.
//
// A component type names the interfaces it calls with a `Needs` object in its
// source file; `Bindings::Missing()` lists, for the live components of the
// loaded scenes, every interface named so and not bound, which is what the
// scene tests check.
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Platform {

class Bindings {
public:
    // Binds (or, with nullptr, unbinds) the implementation of I. The
    // implementation must outlive the binding: a scene binds objects of the
    // scene or of static storage.
    template <class I>
    static void Bind(I* impl) {
        Set(typeid(I), static_cast<void*>(impl));
    }
    template <class I>
    static void Unbind() {
        Set(typeid(I), nullptr);
    }
    // The bound implementation, or nullptr. An unbound interface asked for is
    // an error, written once per interface and scene load to the debug log
    // ("Unbound interface NAME"); the caller then does nothing.
    template <class I>
    static I* Get() {
        return static_cast<I*>(Lookup(typeid(I), true));
    }
    // As Get, for a caller for which an unbound interface is expected (a
    // check before a call, a tool without the interface's scene).
    template <class I>
    static I* Find() {
        return static_cast<I*>(Lookup(typeid(I), false));
    }
    template <class I>
    static bool IsBound() {
        return Find<I>() != nullptr;
    }

    // Every binding dropped (engine start, single-mode scene load).
    static void Clear();

    // What a component type calls. `owner` is the component's type name as
    // `Object::GetTypeName()` gives it.
    static void Declare(const std::string& owner, std::vector<const std::type_info*> interfaces);
    // The interfaces the type declared (empty when none).
    static std::vector<std::string> Declared(const std::string& owner);
    // "Owner -> Interface" for every live component (active or not) whose
    // declared interface is unbound, sorted, each pair once.
    static std::vector<std::string> Missing();
    // The interface's readable name.
    static std::string NameOf(const std::type_index& type);

private:
    static void Set(const std::type_info& type, void* impl);
    static void* Lookup(const std::type_info& type, bool reportMissing);
    static void Remember(const std::type_info& type);
};

// Declares, at static initialisation, the interfaces a component type calls:
//   static const Platform::Needs<CNPlayerDataManager, CareerShops> kNeeds;
template <class Owner, class... Interfaces>
struct Needs {
    Needs();
};

}  // namespace Platform

#include "platform/core/object.h"

namespace Platform {
template <class Owner, class... Interfaces>
Needs<Owner, Interfaces...>::Needs() {
    Bindings::Declare(TypeName<Owner>(), {&typeid(Interfaces)...});
}
}  // namespace Platform
