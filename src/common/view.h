#pragma once
// The on-screen side of a window. The Qt platform builds one per window; the
// core never needs one (tests run without).

#include <memory>

#include "control.h"

namespace keno {

class Form;

enum class Pointer { Default, Hourglass };

enum class FormProp { Caption, Visible, Enabled, Geometry, Picture, Pointer, Focus, Drawing };

class FormView {
public:
    virtual ~FormView() = default;
    virtual void controlChanged(const Control& control, Prop prop) = 0;
    // Paint this control now, although the caller holds the thread.
    virtual void repaintControl(const Control& control) = 0;
    virtual void formChanged(FormProp prop) = 0;
    virtual void repaintForm() = 0;
};

class ViewFactory {
public:
    virtual ~ViewFactory() = default;
    virtual std::unique_ptr<FormView> create(Form& form) = 0;
};

}  // namespace keno
