/*
 * Maps interface types to implementation pointers, and separately records which interfaces each
 * component type declares. Set and Lookup work on the bound table, which Clear empties, while
 * declarations and readable names live in tables that Clear leaves alone. Missing brings the two
 * together for the live behaviours. The tables are function-local statics because declarations
 * arrive during static initialisation, whose order across source files is not fixed.
 */
#include "platform/core/bindings.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/engine.h"
#include "platform/core/engine_state.h"

namespace Platform {

namespace {

struct Table {
    std::unordered_map<std::type_index, void*> bound;
    std::set<std::type_index> reported;  // unbound and already written this load
};

Table& T() {
    static Table table;
    return table;
}

// Filled at static initialisation, never cleared: it describes the code.
std::map<std::string, std::vector<std::type_index>>& Declarations() {
    static std::map<std::string, std::vector<std::type_index>> declarations;
    return declarations;
}

std::unordered_map<std::type_index, std::string>& Names() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

// Initialising this constant is what registers the hook, so bindings are dropped at engine start.
const int kClearAtStart = Engine::AddInitHook([] { Bindings::Clear(); });

}  // namespace

// A type that was never remembered gets the implementation's raw type name, which may be mangled.
std::string Bindings::NameOf(const std::type_index& type) {
    auto it = Names().find(type);
    return it == Names().end() ? std::string(type.name()) : it->second;
}

void Bindings::Remember(const std::type_info& type) {
    auto& names = Names();
    if (!names.count(type)) names.emplace(type, DemangledName(type));
}

void Bindings::Set(const std::type_info& info, void* impl) {
    Remember(info);
    const std::type_index type(info);
    auto& t = T();
    if (impl) {
        t.bound[type] = impl;
    } else {
        t.bound.erase(type);
    }
    // Forgotten on both paths, so a Get after a later unbind logs the interface again.
    t.reported.erase(type);
}

void* Bindings::Lookup(const std::type_info& info, bool reportMissing) {
    const std::type_index type(info);
    auto& t = T();
    auto it = t.bound.find(type);
    if (it != t.bound.end()) return it->second;
    // The flag is tested first, so a quiet Find does not mark the type as reported and use up the
    // one log line of a later Get.
    if (reportMissing && t.reported.insert(type).second) {
        Remember(info);
        Debug::LogError("Unbound interface " + NameOf(type));
    }
    return nullptr;
}

void Bindings::Clear() {
    T().bound.clear();
    T().reported.clear();
}

void Bindings::Declare(const std::string& owner, std::vector<const std::type_info*> interfaces) {
    auto& list = Declarations()[owner];
    for (const std::type_info* info : interfaces) {
        Remember(*info);
        const std::type_index i(*info);
        // Several declarations for one owner merge into one list: A, B and then B, C give A, B, C.
        if (std::find(list.begin(), list.end(), i) == list.end()) list.push_back(i);
    }
}

std::vector<std::string> Bindings::Declared(const std::string& owner) {
    std::vector<std::string> out;
    auto it = Declarations().find(owner);
    if (it == Declarations().end()) return out;
    for (const auto& i : it->second) out.push_back(NameOf(i));
    return out;
}

std::vector<std::string> Bindings::Missing() {
    std::set<std::string> out;
    const auto& declarations = Declarations();
    for (Behaviour* b : detail::E().behaviours.items()) {
        if (!b || !b->alive()) continue;
        // Matches by string, so the owner name passed to Declare must equal GetTypeName exactly; a
        // type without a match is skipped.
        auto it = declarations.find(b->GetTypeName());
        if (it == declarations.end()) continue;
        for (const auto& i : it->second)
            if (!T().bound.count(i)) out.insert(it->first + " -> " + NameOf(i));
    }
    return {out.begin(), out.end()};
}

}  // namespace Platform
