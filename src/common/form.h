#pragma once
// A window as a model: its design values, its controls built from a table of
// rows, its events and the operations the game performs on windows.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "global.h"
#include "ports.h"
#include "view.h"

namespace keno {

class Registry;

enum class Border { None, Fixed, FixedDialog, FixedTool, Sizable };

// Design values of a window.
struct FormRow {
    std::string_view name;
    std::string_view caption{};
    int width = 0, height = 0;  // client area in pixels
    Border border = Border::Fixed;
    bool centred = true;
    int left = 0, top = 0;      // when not centred
    bool controlBox = true;     // title bar with a close box
    bool minButton = false;
    bool maxButton = false;
    bool showInTaskbar = true;
    std::optional<Rgb> backColor{};
    std::string_view picture{};
    bool keyPreview = false;
    std::string_view defaultButton{};
    std::string_view cancelButton{};
    std::string_view icon{};
};

// A filled rectangle drawn on a window's client area, kept with the window
// (persistent drawing) and painted beneath its controls.
struct FilledRect {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // pixels, corners inclusive
    Rgb color{};
    friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

// Why a window is being closed, as its query-unload handler learns it.
enum class UnloadMode { CloseBox = 0, Code = 1, System = 2 };

class Form {
public:
    Form(Registry& registry, const FormRow& row, std::span<const ControlRow> controls);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const FormRow& row() const { return row_; }

    // Controls by name; throws std::out_of_range for a name the window lacks.
    Control& control(std::string_view name);
    const Control& control(std::string_view name) const;
    bool hasControl(std::string_view name) const;
    // A control or a control array of that name.
    bool hasGroup(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // --- window properties and operations
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);
    bool visible() const { return visible_; }
    void show();
    void hide();
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int left() const { return left_; }
    int top() const { return top_; }
    void move(int left, int top);
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name);
    Pointer pointer() const { return pointer_; }
    void setPointer(Pointer p);
    bool keyPreview() const { return keyPreview_; }
    // Name of the control that has the keyboard focus ("" for none).
    const std::string& focus() const { return focus_; }
    void refresh();

    // Persistent drawing on the client area.
    void fillRect(const FilledRect& rect);
    const std::vector<FilledRect>& drawings() const { return drawings_; }

    // Unloads the window: its query-unload handler may cancel (false). Once
    // unloaded the window is detached at once; the object lives on until no
    // handler of it is running.
    bool unload();
    bool unloaded() const { return unloaded_; }

    // --- events, as the view (or a test) delivers them. A control name the
    // window lacks throws std::out_of_range, as control() does.
    void click(std::string_view control);
    void keyDown(int keyCode, int shift = 0);
    void activate();
    // The close box or the system asks the window to close.
    void close(UnloadMode mode = UnloadMode::CloseBox);
    void timer(std::string_view control);
    void change(std::string_view control);

    Registry& registry() const { return *registry_; }
    Global& g() const;
    Platform& platform() const;

    // Counts a running handler of this window while in scope; see the
    // registry for when scopes are needed.
    class HandlerScope {
    public:
        explicit HandlerScope(Form& form);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;
    private:
        Form& form_;
    };
    int runningHandlers() const { return running_; }

    // Called by the registry.
    void attachView(std::unique_ptr<FormView> view);
    void runLoad();
    FormView* view() const { return view_.get(); }

    // Called by controls.
    void controlChanged(Control& c, Prop p);
    void controlRefresh(Control& c);
    void setFocusTo(Control& c);
    void controlValueChanged(Control& c);

protected:
    // Handlers a window overrides.
    virtual void onLoad() {}
    virtual void onClick(Control& /*control*/) {}
    virtual void onKeyDown(Integer& /*keyCode*/, Integer /*shift*/) {}
    virtual void onActivate() {}
    virtual void onQueryUnload(Integer& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void onUnload() {}
    virtual void onTimer(Control& /*control*/) {}
    virtual void onChange(Control& /*control*/) {}

    // A message box; an empty title shows the application's title.
    MsgResult msgbox(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                     const std::string& title = {}, MsgIcon icon = MsgIcon::None,
                     bool systemModal = false);

private:
    friend class Registry;
    // Asks the query-unload handler, then unloads; false when it cancelled.
    bool unloadFor(UnloadMode mode);
    bool pressButton(const std::string& name);
    void changed(Control& c);
    void moveFocus(int step);
    void formChanged(FormProp p);

    Registry* registry_;
    FormRow row_;
    std::string name_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::unique_ptr<FormView> view_;
    std::string caption_;
    bool visible_ = false;
    bool enabled_ = true;
    int left_ = 0, top_ = 0;
    std::string picture_;
    Pointer pointer_ = Pointer::Default;
    bool keyPreview_;
    std::string focus_;
    std::vector<FilledRect> drawings_;
    bool unloaded_ = false;
    int running_ = 0;
};

// One line of a window's event table: a control, or a control array by its
// name, and what its event runs. Each window routes its clicks, timers and
// changes through such tables; a control the table lacks has no handler.
template <class W>
struct Route {
    std::string_view control;
    void (*run)(W& window, Control& control);
};

// A table line naming nothing on the window throws std::out_of_range at the
// first event, rather than leaving its handler unreachable.
template <class W, std::size_t N>
void route(const Route<W> (&table)[N], W& window, Control& control) {
    for (const Route<W>& r : table)
        if (!window.hasGroup(r.control))
            throw std::out_of_range("no control " + std::string(r.control) + " on " + window.name());
    for (const Route<W>& r : table)
        if (r.control == control.group()) return r.run(window, control);
}

}  // namespace keno
