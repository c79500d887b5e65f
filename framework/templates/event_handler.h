#pragma once
// Tarn::Utility::EventHandler: a publish-and-subscribe bus keyed by event
// name. An event is global (one handler chain per name) or owned by an
// engine object (one chain per owner and name). A chain holds handlers of
// one kind: the same argument types (none, or one to four values).
//
//   EventHandler::RegisterEvent("OnGearChanged", Platform::Bind(this, &HudController::OnGearChanged));
//   EventHandler::ExecuteEvent("OnGearChanged");
//   EventHandler::RegisterEvent(gameObject(), "OnAttachedTrailer", Platform::Bind(this, &Truck::OnAttachedTrailer));
//   EventHandler::ExecuteEvent(truckObject, "OnAttachedTrailer", trailer);   // trailer: the handler's exact type
//
// A handler is identified by its receiver and member function, so a handler
// made anew unregisters the one registered. Execute runs the chain as it was
// when the call began (changes made by running handlers apply next time) and
// matches the chain's kind exactly against the types of the values passed: a
// call with other types does nothing. Pass a typed null
// (static_cast<Platform::GameObject*>(nullptr)), not nullptr, for "none".
//
// The bus is also a component: a scene that holds one clears the owned
// events on its wake, disable (not when its object is deactivated) and
// destruction. Global registrations are cleared only by a new engine run.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/debug.h"
#include "platform/core/event.h"
#include "platform/core/object.h"

namespace Tarn {

// An argument that the called operation does not accept.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace Utility {

class EventHandler : public Platform::Behaviour {
public:
    // The kind of a chain: its handlers' argument types.
    template <class... Args>
    static std::type_index KindOf() {
        return std::type_index(typeid(std::tuple<Args...>));
    }

    // The handler chain of one name: handlers of one kind in the order of
    // registration. The handler list is an immutable snapshot replaced on
    // every change, so running it needs no copy and survives any change
    // made by the handlers it calls.
    class Chain {
    public:
        bool empty() const { return count_ == 0; }
        size_t count() const { return count_; }
        // typeid(void) while empty.
        std::type_index kind() const { return kind_; }
        template <class... Args>
        bool Is() const {
            return count_ != 0 && kind_ == KindOf<Args...>();
        }
        template <class... Args>
        bool Contains(const Platform::Handler<Args...>& handler) const {
            if (!Is<Args...>()) return false;
            for (const auto& h : List<Args...>())
                if (h == handler) return true;
            return false;
        }
        // Runs every handler when the chain is of this kind; nothing otherwise.
        template <class... Args>
        void Invoke(Args... args) const {
            if (!Is<Args...>()) return;
            // Keep the current list alive: a handler may unregister itself,
            // or clear the table, while the list runs.
            std::shared_ptr<const void> keep = handlers_;
            for (const auto& h : *static_cast<const std::vector<Platform::Handler<Args...>>*>(keep.get()))
                h(args...);
        }

    private:
        friend class EventHandler;
        template <class... Args>
        const std::vector<Platform::Handler<Args...>>& List() const {
            return *static_cast<const std::vector<Platform::Handler<Args...>>*>(handlers_.get());
        }
        template <class... Args>
        void CheckKind(std::string_view eventName, const char* what) const {
            if (count_ != 0 && kind_ != KindOf<Args...>())
                ThrowKindMismatch(eventName, what, kindInfo_, &typeid(std::tuple<Args...>));
        }
        template <class... Args>
        void Append(std::string_view eventName, const Platform::Handler<Args...>& handler) {
            CheckKind<Args...>(eventName, "register");
            auto next = std::make_shared<std::vector<Platform::Handler<Args...>>>();
            if (count_ != 0) {
                next->reserve(count_ + 1);
                *next = List<Args...>();
            }
            next->push_back(handler);
            count_ = next->size();
            kind_ = KindOf<Args...>();
            kindInfo_ = &typeid(std::tuple<Args...>);
            handlers_ = std::move(next);
        }
        template <class... Args>
        void RemoveLast(std::string_view eventName, const Platform::Handler<Args...>& handler) {
            if (count_ == 0) return;
            CheckKind<Args...>(eventName, "unregister");
            const auto& cur = List<Args...>();
            for (size_t i = cur.size(); i-- > 0;) {
                if (!(cur[i] == handler)) continue;
                if (cur.size() == 1) {
                    handlers_.reset();
                    count_ = 0;
                    kind_ = typeid(void);
                    kindInfo_ = &typeid(void);
                    return;
                }
                auto next = std::make_shared<std::vector<Platform::Handler<Args...>>>();
                next->reserve(cur.size() - 1);
                next->insert(next->end(), cur.begin(), cur.begin() + static_cast<long>(i));
                next->insert(next->end(), cur.begin() + static_cast<long>(i) + 1, cur.end());
                count_ = next->size();
                handlers_ = std::move(next);
                return;
            }
        }

        std::type_index kind_ = typeid(void);
        const std::type_info* kindInfo_ = &typeid(void);
        std::shared_ptr<const void> handlers_;
        size_t count_ = 0;
    };

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameTable = std::unordered_map<std::string, Chain, NameHash, std::equal_to<>>;
    // Owner objects by instance id.
    using OwnerTable = std::unordered_map<int, NameTable>;

    // ---- registration ----
    // Appends the handler to the chain of that name. Throws
    // Tarn::ArgumentException when the chain holds handlers of another kind.
    // An empty handler changes nothing.
    template <class... Args>
    static void RegisterEvent(std::string_view eventName, const Platform::Handler<Args...>& handler) {
        if (!handler) return;
        PrepareTables();
        auto& table = s_GlobalEventTable();
        auto it = table.find(eventName);
        if (it == table.end()) it = table.try_emplace(std::string(eventName)).first;
        it->second.Append(eventName, handler);
    }
    template <class... Args>
    static void RegisterEvent(const Platform::Object* owner, std::string_view eventName,
                              const Platform::Handler<Args...>& handler) {
        if (!handler) return;
        if (!owner) {
            Platform::Debug::LogWarning("EventHandler: event " + std::string(eventName) +
                                        " registered without an owner; ignored");
            return;
        }
        PrepareTables();
        auto& table = s_EventTable()[owner->GetInstanceID()];
        auto it = table.find(eventName);
        if (it == table.end()) it = table.try_emplace(std::string(eventName)).first;
        it->second.Append(eventName, handler);
    }

    // Removes the last handler equal to this one (same receiver and member
    // function). Throws Tarn::ArgumentException when the chain holds handlers
    // of another kind; a missing owner or name, or an empty handler, does
    // nothing.
    template <class... Args>
    static void UnregisterEvent(std::string_view eventName, const Platform::Handler<Args...>& handler) {
        if (!handler) return;
        auto& table = s_GlobalEventTable();
        auto it = table.find(eventName);
        if (it != table.end()) it->second.RemoveLast(eventName, handler);
    }
    template <class... Args>
    static void UnregisterEvent(const Platform::Object* owner, std::string_view eventName,
                                const Platform::Handler<Args...>& handler) {
        if (!handler || !owner) return;
        auto& owners = s_EventTable();
        auto o = owners.find(owner->GetInstanceID());
        if (o == owners.end()) return;
        auto it = o->second.find(eventName);
        if (it != o->second.end()) it->second.RemoveLast(eventName, handler);
    }

    // ---- raising ----
    // Runs the chain of that name when its handlers take exactly these
    // argument types; otherwise does nothing.
    template <class... Args>
    static void ExecuteEvent(std::string_view eventName, Args... args) {
        if (const Chain* chain = GetDelegate(eventName)) chain->Invoke<Args...>(args...);
    }
    template <class... Args>
    static void ExecuteEvent(const Platform::Object* owner, std::string_view eventName, Args... args) {
        if (const Chain* chain = GetDelegate(owner, eventName)) chain->Invoke<Args...>(args...);
    }

    // The chain of that name, or nullptr when the owner or the name is not in
    // the table. Valid until the table changes.
    static const Chain* GetDelegate(std::string_view eventName) {
        auto& table = s_GlobalEventTable();
        auto it = table.find(eventName);
        return it == table.end() ? nullptr : &it->second;
    }
    static const Chain* GetDelegate(const Platform::Object* owner, std::string_view eventName) {
        if (!owner) return nullptr;
        auto& owners = s_EventTable();
        auto o = owners.find(owner->GetInstanceID());
        if (o == owners.end()) return nullptr;
        auto it = o->second.find(eventName);
        return it == o->second.end() ? nullptr : &it->second;
    }

    // Empties the table of owned events, then raises "OnEventHandlerClear".
    static void ClearTable();

    // ---- the scene's bus component ----
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static NameTable& s_GlobalEventTable() {
        static NameTable table;
        return table;
    }
    static OwnerTable& s_EventTable() {
        static OwnerTable table;
        return table;
    }
    // Once per process: a new engine run starts with empty tables.
    static void PrepareTables();
    [[noreturn]] static void ThrowKindMismatch(std::string_view eventName, const char* what,
                                               const std::type_info* held, const std::type_info* given);
};

}  // namespace Utility
}  // namespace Tarn
