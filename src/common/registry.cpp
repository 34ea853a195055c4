/*
 * Keeps live windows by name and moves unloaded ones to a graveyard, freeing them only when no
 * handler runs: detach and leaveHandler collect only at depth zero. Adopting attaches a view, when
 * the platform has a factory, before the load handler runs.
 */
#include "registry.h"

namespace keno {

Registry::Registry(Global& global, Platform& platform) : global_(&global), platform_(&platform) {}

Registry::~Registry() {
    // Views first, while every window still exists.
    for (auto& [name, form] : live_) form->attachView(nullptr);
    live_.clear();
    graveyard_.clear();
}

Form* Registry::find(std::string_view name) const {
    auto it = live_.find(name);
    return it == live_.end() ? nullptr : it->second.get();
}

void Registry::adopt(std::unique_ptr<Form> owned) {
    Form& form = *owned;
    live_[form.name()] = std::move(owned);
    if (platform_->views) form.attachView(platform_->views->create(form));
    form.runLoad();
}

void Registry::detach(Form& form) {
    auto it = live_.find(form.name());
    // A different window under the same name, or one already detached, is left alone.
    if (it == live_.end() || it->second.get() != &form) return;
    if (active_ == &form) active_ = nullptr;
    form.attachView(nullptr);
    // Ownership moves before the erase, so the object outlives any handler still running in it.
    graveyard_.push_back(std::move(it->second));
    live_.erase(it);
    if (depth_ == 0) collect();
}

void Registry::activated(Form& form) { active_ = &form; }

void Registry::deactivated(Form& form) {
    if (active_ == &form) active_ = nullptr;
}

void Registry::leaveHandler() {
    if (--depth_ == 0) collect();
}

void Registry::collect() { graveyard_.clear(); }

}  // namespace keno
