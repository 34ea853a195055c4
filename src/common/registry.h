#pragma once
// Owns the single instance of each window. A reference creates the window and
// runs its load handler; unloading detaches it at once (the next reference
// creates a new one) and the object is destroyed later, by this rule:
//
//   Nothing unloaded is freed while any handler of any window runs.
//
// Every event the runtime delivers (load, click, key, activation, close,
// timer, change, unload) runs inside a Form::HandlerScope, and the registry
// counts those scopes across all windows; unloaded windows wait until the
// count is back to zero. So code beneath an event needs no scope of its own,
// neither for its own window nor for another one it keeps using while a wait
// lets the player close it: it checks unloaded() after the wait and goes.
//
// A scope is needed only where code runs outside any event and a window may
// be unloaded under it: a test that calls a waiting procedure directly holds
// one itself. The one scope in the windows' code is the board's deal (go),
// which tests call directly.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "form.h"
#include "global.h"
#include "ports.h"

namespace keno {

class Registry {
public:
    Registry(Global& global, Platform& platform);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    Global& global() const { return *global_; }
    Platform& platform() const { return *platform_; }

    // The window of type T, created and loaded on first reference. T::kName
    // must be the name in T's window row: a type whose name disagrees, or a
    // name that another type holds, throws std::logic_error.
    template <class T>
    T& get() {
        if (T* form = loaded<T>()) return *form;
        auto owned = std::make_unique<T>(*this);
        if (owned->name() != T::kName)
            throw std::logic_error("the window " + owned->name() + " is registered as " + std::string(T::kName));
        T& form = *owned;
        adopt(std::move(owned));
        return form;
    }

    // The live window of type T, or nullptr; never creates one. A window of
    // another type under T's name throws as get() does.
    template <class T>
    T* loaded() const {
        Form* f = find(T::kName);
        if (f == nullptr) return nullptr;
        if (T* form = dynamic_cast<T*>(f)) return form;
        throw std::logic_error("the window " + std::string(T::kName) + " is of another type");
    }

    // The live window of that name, or nullptr; never creates one.
    Form* find(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return find(name) != nullptr; }

    // The window that last became active.
    Form* active() const { return active_; }

    // Windows unloaded but still kept because a handler runs.
    std::size_t pendingDestruction() const { return graveyard_.size(); }

    // Called by Form.
    void detach(Form& form);
    void activated(Form& form);
    void deactivated(Form& form);
    void enterHandler() { ++depth_; }
    void leaveHandler();

private:
    void adopt(std::unique_ptr<Form> form);
    void collect();

    Global* global_;
    Platform* platform_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> live_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    Form* active_ = nullptr;
    int depth_ = 0;
};

}  // namespace keno
