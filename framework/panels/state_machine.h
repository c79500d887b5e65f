#pragma once
// A finite-state machine for an owner of any type T. States are objects of
// subclasses of StateMachine<T>::State registered under small integer ids.
// A change asked for while the current state updates is deferred to the end
// of that update; a later request in the same update replaces an earlier one.
//
//   StateMachine<Truck*> fsm(truck, 3);
//   fsm.RegisterState<Idle>(0);
//   fsm.SetState(0);
//   fsm.Update();  // from the owner's own Update
#include <any>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

template <class T>
class StateMachine {
public:
    using Params = std::vector<std::any>;

    class State {
    public:
        virtual ~State() = default;
        StateMachine* stateMachine() const { return machine_; }
        const T& Owner() const { return machine_->Owner(); }
        // The machine's current state id (the same for every state of it).
        int ID() const { return machine_ ? machine_->CurrentStateID() : -1; }

        virtual void Begin(int previous) {}
        virtual void Begin(int previous, const Params& list) {}
        virtual void Update() {}
        virtual void FixedUpdate() {}
        virtual void End(int next) {}
        virtual void Notify(int messageID, const Params& messageParams) {}

        void SetState(int newStateID) { machine_->SetState(newStateID); }
        void SetState(int newStateID, const Params& paramList) { machine_->SetState(newStateID, paramList); }

    private:
        friend class StateMachine;
        StateMachine* machine_ = nullptr;
    };

    StateMachine(T owner, int numStates) : m_owner(std::move(owner)), m_states(numStates) {}

    const T& Owner() const { return m_owner; }
    State* CurrentState() const { return m_current; }
    int CurrentStateID() const { return m_currentID; }

    // One instance of S becomes the state of id.
    template <class S>
    void RegisterState(int id) {
        static_assert(std::is_base_of_v<State, S>, "a state must derive from StateMachine<T>::State");
        m_states.at(id) = std::make_unique<S>();
    }

    void SetState(int newStateID) { Request(newStateID, std::nullopt); }
    void SetState(int newStateID, const Params& paramList) { Request(newStateID, paramList); }

    // Ends the current state and leaves none.
    void Stop() { Switch(-1); }

    void Update() {
        m_isInUpdate = true;
        if (m_current) m_current->Update();
        m_isInUpdate = false;
        if (m_nextID >= 0) {
            const int next = m_nextID;
            auto params = std::move(m_next_params);
            m_next_params.reset();
            m_nextID = -1;
            Go(next, params);
        }
    }
    void FixedUpdate() {
        if (m_current) m_current->FixedUpdate();
    }
    void Notify(int messageID, const Params& messageParams) {
        if (m_current) m_current->Notify(messageID, messageParams);
    }

private:
    void Request(int id, std::optional<Params> params) {
        if (m_isInUpdate) {
            m_nextID = id;
            m_next_params = std::move(params);
            return;
        }
        Go(id, params);
    }
    void Go(int id, const std::optional<Params>& params) {
        const int previous = m_currentID;
        Switch(id);
        if (!m_current) return;
        if (params)
            m_current->Begin(previous, *params);
        else
            m_current->Begin(previous);
    }
    void Switch(int id) {
        if (m_current) m_current->End(id);
        m_current = nullptr;
        if (id >= 0) {
            m_current = m_states.at(id).get();
            if (m_current) m_current->machine_ = this;
        }
        m_currentID = id;
    }

    T m_owner;
    std::vector<std::unique_ptr<State>> m_states;
    State* m_current = nullptr;
    int m_currentID = -1;
    bool m_isInUpdate = false;
    int m_nextID = -1;
    std::optional<Params> m_next_params;
};
