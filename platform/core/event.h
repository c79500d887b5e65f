#pragma once
// Multicast events with handler identity: a handler bound to a receiver and
// a member function equals any other handler bound to the same pair, so a
// handler made anew removes the registered one.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/object.h"

namespace Platform {

// The identity of a handler: receiver, member function and signature, or a
// unique id for a free callable.
struct HandlerKey {
    const void* receiver = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    const std::type_info* type = nullptr;
    uint64_t callableId = 0;

    bool operator==(const HandlerKey& o) const {
        if (callableId || o.callableId) return callableId == o.callableId;
        return receiver == o.receiver && method == o.method && type && o.type && *type == *o.type;
    }

    static uint64_t NextCallableId() {
        static uint64_t next = 0;
        return ++next;
    }
};

template <class... Args>
class Handler {
public:
    Handler() = default;
    // A free callable: equal only to itself and its copies.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F, Args...> &&
                                               !std::is_same_v<std::decay_t<F>, Handler>>>
    Handler(F&& f) : fn_(std::forward<F>(f)) {
        key_.callableId = HandlerKey::NextCallableId();
    }
    // A copy made while an object tree is cloned follows a receiver inside
    // the tree to its copy, as handles do.
    Handler(const Handler& o) : fn_(o.fn_), invoker_(o.invoker_), anchor_(detail::RemapAnchor(o.anchor_)), key_(o.key_) {
        if (anchor_) key_.receiver = anchor_.get();
    }
    Handler& operator=(const Handler& o) {
        if (this != &o) {
            Handler copy(o);
            *this = std::move(copy);
        }
        return *this;
    }
    Handler(Handler&&) noexcept = default;
    Handler& operator=(Handler&&) noexcept = default;

    // receiver->method; skipped once the receiver (an engine object) died.
    template <class T, class R>
    static Handler Bind(T* receiver, R (T::*method)(Args...)) {
        Handler h;
        static_assert(sizeof(method) <= sizeof(h.key_.method), "member pointer too large");
        std::memcpy(h.key_.method.data(), &method, sizeof(method));
        h.key_.type = &typeid(method);
        if constexpr (std::is_base_of_v<Object, T>) {
            // Engine objects are reached through their anchor, which is also
            // their identity here.
            if (!receiver) return Handler();
            h.anchor_ = static_cast<Object*>(receiver)->anchor();
            h.key_.receiver = h.anchor_.get();
            h.invoker_ = [method](Object* obj, Args... args) { (static_cast<T*>(obj)->*method)(args...); };
        } else {
            h.key_.receiver = receiver;
            h.fn_ = [receiver, method](Args... args) { (receiver->*method)(args...); };
        }
        return h;
    }

    void operator()(Args... args) const {
        if (invoker_) {
            if (anchor_ && anchor_->ptr) invoker_(anchor_->ptr, args...);
        } else if (fn_) {
            fn_(args...);
        }
    }
    explicit operator bool() const { return static_cast<bool>(fn_) || static_cast<bool>(invoker_); }
    bool operator==(const Handler& o) const { return key_ == o.key_; }
    const HandlerKey& key() const { return key_; }

private:
    std::function<void(Args...)> fn_;
    std::function<void(Object*, Args...)> invoker_;
    std::shared_ptr<detail::Anchor> anchor_;
    HandlerKey key_;
};

template <class T, class R, class... Args>
Handler<Args...> Bind(T* receiver, R (T::*method)(Args...)) {
    return Handler<Args...>::Bind(receiver, method);
}

template <class... Args>
class Event {
    using List = std::vector<Handler<Args...>>;

public:
    Event() = default;
    // Copies share the (never edited) handler list; a copy made while an
    // object tree is cloned copies the handlers so they follow the clone.
    Event(const Event& o)
        : handlers_(detail::g_cloneMap && o.handlers_ ? std::make_shared<const List>(*o.handlers_) : o.handlers_) {}
    Event& operator=(const Event& o) {
        if (this != &o) handlers_ = o.handlers_;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Add(const Handler<Args...>& h) {
        if (!h) return;
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(h);
        handlers_ = std::move(next);
    }
    // Removes the last occurrence of an equal handler.
    void Remove(const Handler<Args...>& h) {
        if (!handlers_) return;
        for (size_t i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i] == h) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + static_cast<long>(i));
                handlers_ = std::move(next);
                return;
            }
        }
    }
    template <class T, class R>
    void Add(T* receiver, R (T::*method)(Args...)) {
        Add(Handler<Args...>::Bind(receiver, method));
    }
    template <class T, class R>
    void Remove(T* receiver, R (T::*method)(Args...)) {
        Remove(Handler<Args...>::Bind(receiver, method));
    }
    Event& operator+=(const Handler<Args...>& h) {
        Add(h);
        return *this;
    }
    Event& operator-=(const Handler<Args...>& h) {
        Remove(h);
        return *this;
    }
    bool Contains(const Handler<Args...>& h) const {
        if (!handlers_) return false;
        for (auto& x : *handlers_)
            if (x == h) return true;
        return false;
    }

    // Runs the handlers registered when the call began, in order; changes
    // made by a running handler apply from the next call. The list is
    // replaced on change, never edited, so a run only holds a reference.
    void Invoke(Args... args) const {
        if (!handlers_) return;
        std::shared_ptr<const List> running = handlers_;
        for (auto& h : *running) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    void Clear() { handlers_.reset(); }
    bool empty() const { return !handlers_ || handlers_->empty(); }
    size_t count() const { return handlers_ ? handlers_->size() : 0; }

private:
    std::shared_ptr<const List> handlers_;
};

}  // namespace Platform
