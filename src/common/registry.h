#pragma once
// Owns the single instance of each window. A reference creates the window and
// runs its load handler; unloading detaches it at once (the next reference
// creates a new one) and the object is destroyed only once none of its
// handlers is running any more.

#include <map>
#include <memory>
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

    // The window of type T (T::kName), created and loaded on first reference.
    template <class T>
    T& get() {
        if (Form* f = find(T::kName)) return static_cast<T&>(*f);
        auto owned = std::make_unique<T>(*this);
        T& form = *owned;
        adopt(std::move(owned));
        return form;
    }

    // The live window of that name, or nullptr; never creates one.
    Form* find(std::string_view name) const;
    bool isLoaded(std::string_view name) const { return find(name) != nullptr; }

    // The window that last became active.
    Form* active() const { return active_; }

    // Windows unloaded but still kept because a handler of theirs runs.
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
