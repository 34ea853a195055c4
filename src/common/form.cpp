/*
 * Runs a window's model: it owns one Control per table row, routes clicks, keys, timers, changes,
 * activation and closing to the virtual handlers, and forwards each property change to the
 * attached view, if any. Handler calls run inside a HandlerScope, which tells the registry that a
 * handler is running; leaving the outermost scope may let the registry destroy the form, so
 * nothing touches the form after a scope ends. Unloading asks onQueryUnload first and, once it
 * goes through, marks the form unloaded so that later events are ignored.
 */
#include "form.h"

#include <stdexcept>

#include "keys.h"
#include "registry.h"

namespace keno {

Form::Form(Registry& registry, const FormRow& row, std::span<const ControlRow> controls)
    : registry_(&registry),
      row_(row),
      name_(row.name),
      caption_(row.caption),
      picture_(row.picture),
      keyPreview_(row.keyPreview) {
    controls_.reserve(controls.size());
    for (const ControlRow& r : controls) {
        controls_.push_back(std::make_unique<Control>(*this, r));
        // byName_ points into controls_, whose unique_ptrs keep each Control at a fixed address;
        // with a duplicate row name, emplace keeps the first entry in the map.
        byName_.emplace(std::string(r.name), controls_.back().get());
    }
    if (row.centred) {
        Screen& screen = registry.platform().screen;
        // A centred form ignores the row's left and top: a 400-wide form on a 1024-wide screen
        // gets left 312.
        left_ = (screen.width() - row.width) / 2;
        top_ = (screen.height() - row.height) / 2;
    } else {
        left_ = row.left;
        top_ = row.top;
    }
}

Form::~Form() = default;

Control& Form::control(std::string_view name) {
    auto it = byName_.find(name);
    // An unknown name is a std::out_of_range, not a GameError, so handlers that catch only
    // GameError let it through.
    if (it == byName_.end()) throw std::out_of_range("no control " + std::string(name) + " on " + name_);
    return *it->second;
}

const Control& Form::control(std::string_view name) const {
    return const_cast<Form*>(this)->control(name);
}

bool Form::hasControl(std::string_view name) const { return byName_.contains(name); }

bool Form::hasGroup(std::string_view name) const {
    if (hasControl(name)) return true;
    for (const auto& c : controls_)
        if (c->row().array == name) return true;
    return false;
}

Global& Form::g() const { return registry_->global(); }
Platform& Form::platform() const { return registry_->platform(); }

void Form::setCaption(std::string text) {
    caption_ = std::move(text);
    formChanged(FormProp::Caption);
}

void Form::show() {
    if (unloaded_) return;
    // Showing a window that is already shown brings it to the front, so the
    // view hears of every show.
    visible_ = true;
    formChanged(FormProp::Visible);
    activate();
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    // A hidden window is no longer the active one: showing it again
    // activates it anew.
    registry_->deactivated(*this);
    formChanged(FormProp::Visible);
}

void Form::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    formChanged(FormProp::Enabled);
}

void Form::move(int left, int top) {
    left_ = left;
    top_ = top;
    formChanged(FormProp::Geometry);
}

void Form::setPicture(std::string name) {
    picture_ = std::move(name);
    formChanged(FormProp::Picture);
}

void Form::setPointer(Pointer p) {
    pointer_ = p;
    formChanged(FormProp::Pointer);
}

void Form::fillRect(const FilledRect& rect) {
    drawings_.push_back(rect);
    formChanged(FormProp::Drawing);
}

void Form::refresh() {
    if (view_) view_->repaintForm();
}

bool Form::unload() {
    if (unloaded_) return true;
    HandlerScope scope(*this);
    return unloadFor(UnloadMode::Code);
}

bool Form::unloadFor(UnloadMode mode) {
    Integer cancel = 0;
    onQueryUnload(cancel, mode);
    // Any nonzero cancel from onQueryUnload keeps the form loaded and visible, and unload then
    // returns false.
    if (cancel != 0) return false;
    onUnload();
    unloaded_ = true;
    visible_ = false;
    registry_->detach(*this);
    return true;
}

void Form::click(std::string_view name) {
    // The lookup comes before the unloaded check, so an unknown name throws even on an unloaded
    // form.
    Control& c = control(name);
    if (unloaded_ || !enabled_) return;
    if (!c.enabled() || !c.visible()) return;
    HandlerScope scope(*this);
    // A check box toggles and an option button turns on before onClick runs, so the handler sees
    // the new state.
    if (c.kind() == ControlKind::CheckBox) c.setChecked(!c.checked());
    if (c.kind() == ControlKind::OptionButton) c.setChecked(true);
    onClick(c);
}

bool Form::pressButton(const std::string& name) {
    auto it = byName_.find(name);
    if (it == byName_.end() || !it->second->isButton()) return false;
    // A disabled or hidden button still counts as handled, so the key goes no further; an unknown
    // name or a control that is not a button returns false and lets keyDown try its next rule.
    if (!it->second->enabled() || !it->second->visible()) return true;  // swallowed
    click(name);
    return true;
}

void Form::keyDown(int keyCode, int shift) {
    if (unloaded_ || !enabled_) return;
    HandlerScope scope(*this);
    if (keyCode == keys::Escape && !row_.cancelButton.empty()) {
        if (pressButton(std::string(row_.cancelButton))) return;
    }
    if (keyCode == keys::Return) {
        // Return presses the focused control if it is a button, else falls back to the default
        // button.
        if (!focus_.empty() && pressButton(focus_)) return;
        if (!row_.defaultButton.empty() && pressButton(std::string(row_.defaultButton))) return;
    }
    if (keyCode == keys::Tab) {
        moveFocus((shift & keys::ShiftMask) ? -1 : 1);
        return;
    }
    // Any other key reaches onKeyDown only when the form previews keys or no control has focus.
    if (keyPreview_ || focus_.empty()) {
        Integer code = static_cast<Integer>(keyCode);
        onKeyDown(code, static_cast<Integer>(shift));
    }
}

void Form::moveFocus(int step) {
    std::vector<Control*> order;
    for (auto& c : controls_)
        if (c->canFocus()) order.push_back(c.get());
    if (order.empty()) return;
    int at = -1;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i]->name() == focus_) at = static_cast<int>(i);
    const int n = static_cast<int>(order.size());
    // Wraps both ways: with three focusable controls and focus on the first, a step of -1 gives
    // ((0-1)%3+3)%3 = 2, the last. With no focus, a forward step starts at the first and a
    // backward step at the last.
    int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    setFocusTo(*order[static_cast<std::size_t>(next)]);
}

void Form::activate() {
    if (unloaded_) return;
    // Activating the form that is already active runs no onActivate.
    if (registry_->active() == this) return;
    registry_->activated(*this);
    HandlerScope scope(*this);
    onActivate();
}

void Form::close(UnloadMode mode) {
    if (unloaded_) return;
    HandlerScope scope(*this);
    unloadFor(mode);
}

void Form::timer(std::string_view name) {
    Control& c = control(name);
    if (unloaded_ || !c.enabled()) return;
    HandlerScope scope(*this);
    onTimer(c);
}

void Form::change(std::string_view name) { changed(control(name)); }

void Form::changed(Control& c) {
    if (unloaded_) return;
    HandlerScope scope(*this);
    onChange(c);
}

MsgResult Form::msgbox(const std::string& text, MsgButtons buttons, const std::string& title, MsgIcon icon,
                       bool systemModal) {
    MessageSpec box{text, title.empty() ? std::string(kAppTitle) : title, buttons, icon, systemModal};
    return platform().dialogs.message(box);
}

Form::HandlerScope::HandlerScope(Form& form) : form_(form) {
    ++form_.running_;
    form_.registry_->enterHandler();
}

Form::HandlerScope::~HandlerScope() {
    Registry& registry = *form_.registry_;
    --form_.running_;
    registry.leaveHandler();  // may destroy form_: touch nothing after this
}

void Form::attachView(std::unique_ptr<FormView> view) { view_ = std::move(view); }

void Form::runLoad() {
    HandlerScope scope(*this);
    onLoad();
}

void Form::controlChanged(Control& c, Prop p) {
    if (view_) view_->controlChanged(c, p);
}

void Form::controlRefresh(Control& c) {
    if (view_) view_->repaintControl(c);
}

void Form::setFocusTo(Control& c) {
    focus_ = c.name();
    formChanged(FormProp::Focus);
}

void Form::controlValueChanged(Control& c) { changed(c); }

void Form::formChanged(FormProp p) {
    if (view_) view_->formChanged(p);
}

}  // namespace keno
