#pragma once
// Builds a FormWindow for every window the registry creates.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/view.h"

class QWidget;

namespace keno::qtui {

class FormWindow;

class QtViews final : public ViewFactory {
public:
    std::unique_ptr<FormView> create(Form& form) override;
    // The on-screen window of a live form, or nullptr.
    FormWindow* windowOf(const Form& form) const;
    // Its client area, what printing sends.
    QWidget* clientOf(const Form& form) const;
    // The window shown full screen and scaled while the display cannot be
    // switched to its size ("" for none).
    void setScaledWindow(std::string name) { scaledWindow_ = std::move(name); }
    void setScaledFullScreen(bool on);
    bool scaledFullScreen() const { return scaled_; }
    // The display changed size: centred windows are placed anew.
    void displayResized(int width, int height);

    // Runs (from the event loop) once a window goes and none is left shown.
    void setOnLastWindowGone(std::function<void()> callback) { onLastWindowGone_ = std::move(callback); }

private:
    friend class QtFormView;
    void windowGone();
    std::map<const Form*, FormWindow*> windows_;
    std::function<void()> onLastWindowGone_;
    std::string scaledWindow_;
    bool scaled_ = false;
};

}  // namespace keno::qtui
