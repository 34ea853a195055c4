#include "qt/view/qt_views.h"

#include <QTimer>

#include "qt/view/form_window.h"
#include "qt/view/guarded_call.h"

namespace keno::qtui {

class QtFormView final : public FormView {
public:
    QtFormView(QtViews& views, Form& form) : views_(views), form_(&form), window_(new FormWindow(form)) {
        views_.windows_[form_] = window_;
        if (views_.scaled_ && form.name() == views_.scaledWindow_) window_->setScaledFullScreen(true);
    }
    ~QtFormView() override {
        // The form was unloaded (or the program ends): the window goes at
        // once from the screen and is deleted when Qt is back in its loop.
        views_.windows_.erase(form_);
        window_->detach();
        window_->setScaledFullScreen(false);
        window_->hide();
        window_->deleteLater();
        views_.windowGone();
    }
    void controlChanged(const Control& control, Prop prop) override { window_->applyControl(control, prop); }
    void repaintControl(const Control& control) override { window_->repaintControl(control); }
    void formChanged(FormProp prop) override { window_->applyForm(prop); }
    void repaintForm() override {
        if (window_->isVisible()) window_->repaint();
    }

private:
    QtViews& views_;
    const Form* form_;
    FormWindow* window_;
};

void QtViews::setScaledFullScreen(bool on) {
    scaled_ = on;
    for (const auto& [form, window] : windows_)
        if (form->name() == scaledWindow_) window->setScaledFullScreen(on);
}

void QtViews::displayResized(int width, int height) {
    for (const auto& [form, window] : windows_) window->recentre(width, height);
}

void QtViews::windowGone() {
    if (!onLastWindowGone_) return;
    // Decide from the event loop: a handler that unloads one window often
    // shows the next one a moment later.
    QTimer::singleShot(0, [this] {
        guardedCall([this] {
            for (const auto& [form, window] : windows_)
                if (window->isVisible()) return;
            if (onLastWindowGone_) onLastWindowGone_();
        });
    });
}

std::unique_ptr<FormView> QtViews::create(Form& form) { return std::make_unique<QtFormView>(*this, form); }

FormWindow* QtViews::windowOf(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtViews::clientOf(const Form& form) const {
    FormWindow* w = windowOf(form);
    return w ? static_cast<QWidget*>(w->client()) : nullptr;
}

}  // namespace keno::qtui
