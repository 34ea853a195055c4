/*
 * Holds a control's live properties, seeded from its table row, and passes each change to its
 * owning form, which forwards it to the view if one is attached. Setters for caption, visibility,
 * enablement, value and check state send no notice when the value is unchanged; picture, pressed
 * picture, range and back colour always send one.
 */
#include "control.h"

#include "form.h"

namespace keno {

Control::Control(Form& form, const ControlRow& row)
    : form_(&form),
      row_(row),
      name_(row.name),
      kind_(row.kind),
      caption_(row.caption),
      picture_(row.picture),
      visible_(row.visible),
      enabled_(row.enabled),
      value_(row.value),
      min_(row.min),
      max_(row.max),
      checked_(row.checked),
      backColor_(row.backColor) {}

void Control::changed(Prop p) { form_->controlChanged(*this, p); }

void Control::setCaption(std::string text) {
    if (caption_ == text) return;
    caption_ = std::move(text);
    changed(Prop::Caption);
}

void Control::setPicture(std::string name) {
    picture_ = std::move(name);
    changed(Prop::Picture);
}

void Control::setPressedPicture(std::string name) {
    pressedPicture_ = std::move(name);
    changed(Prop::PressedPicture);
}

void Control::setVisible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    changed(Prop::Visible);
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    changed(Prop::Enabled);
}

void Control::setValue(int value) {
    if (value_ == value) return;
    value_ = value;
    changed(Prop::Value);
    // Only scroll bars run the form's change handler from here, and only after the view has heard
    // of the new value.
    if (kind_ == ControlKind::ScrollBar) form_->controlValueChanged(*this);
}

void Control::setRange(int min, int max) {
    min_ = min;
    max_ = max;
    changed(Prop::Range);
}

void Control::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    changed(Prop::Checked);
}

void Control::setBackColor(Rgb c) {
    backColor_ = c;
    changed(Prop::BackColor);
}

void Control::refresh() { form_->controlRefresh(*this); }

void Control::setFocus() {
    if (canFocus()) form_->setFocusTo(*this);
}

bool Control::canFocus() const {
    // A hidden or disabled control, or one without a tab stop, never takes focus whatever its
    // kind; images, labels, frames, menus and the other kinds not listed never take it at all.
    if (!visible_ || !enabled_ || !row_.tabStop) return false;
    switch (kind_) {
        case ControlKind::Button:
        case ControlKind::PictureButton:
        case ControlKind::TextBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::ScrollBar:
            return true;
        default:
            return false;
    }
}

}  // namespace keno
