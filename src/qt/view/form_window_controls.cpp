// The widgets of a window's controls. Each widget is made bare, with only its
// signals connected; what no handler changes (place, font, tool tip, text
// colour) is set once, and every other property reaches it through
// applyControl, the one path that also carries the models' later changes.

#include "qt/view/form_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "qt/view/control_widgets.h"
#include "qt/view/fonts.h"
#include "qt/view/guarded_call.h"
#include "qt/view/view_support.h"

namespace keno::qtui {

namespace {

// The range comes before the value.
constexpr Prop kEveryProp[] = {Prop::Caption, Prop::Picture, Prop::PressedPicture, Prop::Range,    Prop::Value,
                               Prop::Checked, Prop::BackColor, Prop::Enabled,      Prop::Visible};

// Copies the widget's palette, sets each listed role to `c` in every colour group, and writes the
// palette back, so roles not listed keep their current colours.
void setRole(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, QColor c) {
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : roles) pal.setColor(role, c);
    w->setPalette(pal);
}

// Paints the widget's whole rectangle in `c`, over whatever lies beneath.
void fillGround(QWidget* w, QColor c) {
    setRole(w, {QPalette::Window}, c);
    w->setAutoFillBackground(true);
}

// A graphical choice is a checkable FaceButton. Only an option button is auto-exclusive, so
// graphical option buttons under one parent release each other while graphical check boxes toggle
// on their own. Every other non-check-box kind becomes a radio button.
QAbstractButton* makeChoice(const Control& c, QWidget* parent) {
    if (c.row().graphical) {
        // Drawn as a push button that stays down while chosen.
        auto* push = new FaceButton(parent);
        push->setCheckable(true);
        push->setAutoExclusive(c.kind() == ControlKind::OptionButton);
        return push;
    }
    if (c.kind() == ControlKind::CheckBox) return new QCheckBox(parent);
    return new QRadioButton(parent);
}

// What no handler changes: place, font, tool tip and text colour. They come
// before the caption, so that a label that sizes itself to its text measures
// it in its own font at its own place.
void applyFixed(const Control& c, QWidget* w) {
    // A line is placed by its two ends, not by a rectangle: left/top is the first end, and the
    // control's width and height are read as the second end.
    auto* line = dynamic_cast<LineWidget*>(w);
    if (line)
        line->setEnds(QPoint(c.left(), c.top()), QPoint(c.width(), c.height()), c.row().borderWidth);
    else
        w->setGeometry(c.left(), c.top(), c.width(), c.height());
    w->setFont(fontFor(c.font()));
    w->setToolTip(qs(c.toolTip()));
    // Without a fore colour the widget keeps its palette's default text colours.
    if (!c.foreColor()) return;
    if (line)
        line->setColor(colorOf(*c.foreColor()));
    else
        setRole(w, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colorOf(*c.foreColor()));
}

}  // namespace

// Fixed properties go first, then every property in kEveryProp's order. A name with no widget (a
// menu entry or a timer) skips applyFixed, and applyControl then reaches its action or timer. The
// range must precede the value: a scroll bar with range 0..200 and value 150 would otherwise clamp
// the value to the default maximum of 99 first.
void FormWindow::applyAll(const Control& c) {
    if (QWidget* w = widget(c.name())) applyFixed(c, w);
    for (Prop p : kEveryProp) applyControl(c, p);
}

// Each handler captures the control's name, not the control, and looks the control up in form_ on
// every event. A handler therefore does nothing once form_ is cleared, and it reads the model's
// current state rather than a copy.
QWidget* FormWindow::makeWidget(const Control& c, QWidget* parent) {
    const std::string name = c.name();
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::Image:
        case ControlKind::PictureBox: {
            auto* image = new ImageWidget(parent);
            connect(image, &ImageWidget::clicked, this, [this, name] { clicked(name); });
            w = image;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);  // text from outside is never markup
            w = label;
            break;
        }
        case ControlKind::PictureButton: {
            auto* button = new PictureButton(parent);
            connect(button, &QAbstractButton::clicked, this, [this, name] { clicked(name); });
            w = button;
            break;
        }
        case ControlKind::Button: {
            auto* button = c.row().graphical ? new FaceButton(parent) : new QPushButton(parent);
            // Keeps the push button from acting as an automatic default button that Return would
            // press.
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, name] { clicked(name); });
            w = button;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            // Only the filled bar shows, with no percentage text.
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new HorizontalBar(parent);
            bar->setSingleStep(c.row().smallChange);
            bar->setPageStep(c.row().largeChange);
            // valueChanged also fires when code sets the value. applyControl sets scroll-bar
            // values with signals blocked, so the model's own updates are not written back to it.
            connect(bar, &QScrollBar::valueChanged, this, [this, name, bar] {
                guardedCall([&] {
                    if (form_) form_->control(name).setValue(scrollValue(bar));
                });
            });
            w = bar;
            break;
        }
        case ControlKind::TextBox: {
            if (c.row().multiline) {
                auto* edit = new QPlainTextEdit(parent);
                // textChanged fires on setPlainText as well as on typing. applyText sets the text
                // only when it differs, so the echo carries the same text back. The single-line
                // edit uses textEdited, which fires only on user edits.
                connect(edit, &QPlainTextEdit::textChanged, this, [this, name, edit] {
                    guardedCall([&] {
                        if (form_) form_->control(name).setText(edit->toPlainText().toStdString());
                    });
                });
                w = edit;
            } else {
                auto* edit = new QLineEdit(parent);
                connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& t) {
                    guardedCall([&] {
                        if (form_) form_->control(name).setText(t.toStdString());
                    });
                });
                w = edit;
            }
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::OptionButton: {
            QAbstractButton* box = makeChoice(c, parent);
            // Qt has already flipped the box by the time `clicked` arrives.
            connect(box, &QAbstractButton::clicked, this, [this, name, box] {
                guardedCall([&] {
                    if (!form_) return;
                    // The model toggles; the widget follows what the model decided.
                    box->setChecked(!box->isChecked());
                    form_->click(name);
                    // The click handler may have unloaded the form or the control, so both are
                    // checked again before the model's state is read.
                    if (form_ && form_->hasControl(name)) box->setChecked(form_->control(name).checked());
                });
            });
            w = box;
            break;
        }
        case ControlKind::Frame: w = new FrameBox(parent); break;
        case ControlKind::Line: w = new LineWidget(parent); break;
        // Kinds without a widget of their own get a bare QWidget.
        default: w = new QWidget(parent); break;
    }
    // NoFocus also takes the widget out of the tab order.
    if (!c.row().tabStop) w->setFocusPolicy(Qt::NoFocus);
    watch(w);
    return w;
}

// The timer is created stopped. Only applyControl's Enabled case starts it, so applyAll must run
// after makeTimer.
void FormWindow::makeTimer(const Control& c) {
    auto* timer = new QTimer(this);
    timer->setInterval(c.row().interval);
    const std::string name = c.name();
    connect(timer, &QTimer::timeout, this, [this, name] {
        guardedCall([&] {
            if (form_) form_->timer(name);
        });
    });
    timers_[name] = timer;
}

// The first pass finds every name that some control names as its parent; those entries become
// submenus with no handler of their own. The second pass builds in list order, so a parent must
// come before its children. Example: mnuFile, then mnuOpen with parent mnuFile: mnuFile becomes a
// bar menu, and mnuOpen becomes an action inside it.
void FormWindow::buildMenus() {
    std::map<std::string, bool> hasChildren;
    for (const auto& c : form_->controls())
        if (!c->row().parent.empty()) hasChildren[std::string(c->row().parent)] = true;
    for (const auto& c : form_->controls()) {
        const ControlKind k = c->kind();
        if (k != ControlKind::Menu && k != ControlKind::MenuSeparator) continue;
        // The bar is created only when a form has a menu control, so a form without menus gets no
        // bar.
        if (!menuBar_) menuBar_ = new QMenuBar(this);
        const std::string name = c->name();
        const std::string parent(c->row().parent);
        // A parent that is not yet built, or that is not a submenu, gives no owner, and the entry
        // goes onto the bar itself.
        QMenu* owner = parent.empty() ? nullptr : (menus_.contains(parent) ? menus_[parent] : nullptr);
        if (k == ControlKind::MenuSeparator) {
            // A separator with no owner menu is dropped and gets no action.
            if (owner) actions_[name] = owner->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (hasChildren[name]) {
            QMenu* menu = owner ? owner->addMenu(QString()) : menuBar_->addMenu(QString());
            menus_[name] = menu;
            action = menu->menuAction();
        } else {
            // An entry of the bar itself without entries of its own runs its
            // handler like any entry of a menu.
            action = owner ? owner->addAction(QString()) : menuBar_->addAction(QString());
            connect(action, &QAction::triggered, this, [this, name] {
                guardedCall([&] {
                    if (!form_) return;
                    form_->click(name);
                    // The click handler may change the entry's checked state, so the mark is
                    // applied again if the form and entry still exist.
                    if (form_ && form_->hasControl(name)) applyControl(form_->control(name), Prop::Checked);
                });
            });
        }
        actions_[name] = action;
        // Entries are created with empty text; caption, visibility, enabled state and check mark
        // all arrive here.
        applyAll(*c);
    }
}

void FormWindow::stack() {
    // Raising from the bottom up leaves the first row on top; windowed
    // controls are raised last so that they lie above every picture.
    const auto& controls = form_->controls();
    // Pass 0 raises graphic kinds and pass 1 raises the rest. Within a pass, walking backwards
    // raises the first control last, so it ends on top. Example: windowed A before windowed B: B
    // is raised, then A, and A lies above B.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if (isGraphic((*it)->kind()) != (pass == 0)) continue;
            if (QWidget* w = widget((*it)->name())) w->raise();
        }
}

void FormWindow::applyControl(const Control& c, Prop prop) {
    const std::string& name = c.name();
    // Menu entries take only caption, visibility, enabled state and check mark; all other
    // properties are ignored.
    if (QAction* a = action(name)) {
        switch (prop) {
            case Prop::Caption: a->setText(qs(c.caption())); break;
            case Prop::Visible: a->setVisible(c.visible()); break;
            case Prop::Enabled: a->setEnabled(c.enabled()); break;
            case Prop::Checked:
                // Only a checked entry shows a box, so an entry looks the
                // same unchecked whether or not it was ever checked.
                a->setCheckable(c.checked());
                a->setChecked(c.checked());
                break;
            default: break;
        }
        return;
    }
    // A timer reacts only to Enabled. It runs only while enabled with an interval above 0, so an
    // enabled timer with interval 0 is stopped.
    if (auto it = timers_.find(name); it != timers_.end()) {
        if (prop == Prop::Enabled) {
            if (c.enabled() && c.row().interval > 0)
                it->second->start();
            else
                it->second->stop();
        }
        return;
    }
    QWidget* w = widget(name);
    // A control with no widget, action or timer takes no property.
    if (!w) return;
    switch (prop) {
        case Prop::Caption: applyText(c, w); break;
        case Prop::Picture:
            // Only image widgets and picture buttons show a picture; other widgets ignore it.
            if (auto* image = dynamic_cast<ImageWidget*>(w)) image->setImage(pictureOf(c.picture()));
            if (auto* button = dynamic_cast<PictureButton*>(w)) button->setFace(pictureOf(c.picture()));
            break;
        case Prop::PressedPicture:
            if (auto* button = dynamic_cast<PictureButton*>(w)) button->setPressedFace(pictureOf(c.pressedPicture()));
            break;
        case Prop::Visible: w->setVisible(c.visible()); break;
        case Prop::Enabled: w->setEnabled(c.enabled()); break;
        case Prop::Value:
            if (auto* bar = qobject_cast<QProgressBar*>(w)) bar->setValue(c.value());
            if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                const QSignalBlocker block(bar);
                setScrollValue(bar, c.value());
            }
            break;
        case Prop::Range:
            if (auto* bar = qobject_cast<QProgressBar*>(w)) bar->setRange(c.min(), c.max());
            if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                const QSignalBlocker block(bar);
                setScrollRange(bar, c.min(), c.max());
                // The value is applied again after the range changes, still with signals blocked,
                // so the bar shows the model's value within the new range.
                setScrollValue(bar, c.value());
            }
            break;
        case Prop::Checked:
            // Plain push buttons are not checkable and ignore the checked state.
            if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable()) {
                const QSignalBlocker block(box);
                box->setChecked(c.checked());
            }
            break;
        case Prop::BackColor: applyGround(c, w); break;
    }
}

void FormWindow::applyText(const Control& c, QWidget* w) {
    const ControlRow& row = c.row();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(qs(c.caption()));
        label->setAlignment(alignOf(row.align));
        label->setWordWrap(row.wordWrap);
        // Autosize fits the label to its text. Without autosize, only an unwrapped label has its
        // text fitted, and a wrapped label keeps its size.
        if (row.autosize)
            fitLabel(label, c);
        else if (!row.wordWrap)
            fitText(label, fontFor(c.font()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The text is set only when it differs, so a model update that matches what is already
        // shown leaves the caret and selection alone.
        if (edit->text() != qs(c.text())) edit->setText(qs(c.text()));
        // The horizontal part of the control's alignment is kept, and the text is always centred
        // vertically.
        edit->setAlignment((alignOf(row.align) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        if (text->toPlainText() != qs(c.text())) text->setPlainText(qs(c.text()));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(qs(c.caption()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && c.kind() != ControlKind::PictureButton) {
        button->setText(qs(c.caption()));
    }
}

// The static_casts rely on makeWidget having built that widget class for that kind: an ImageWidget
// for a picture box, a QLabel for a label, a PictureButton for a picture button.
void FormWindow::applyGround(const Control& c, QWidget* w) {
    // The control's ground: its colour and its border.
    const ControlRow& row = c.row();
    const std::optional<Rgb> back = c.backColor();
    switch (c.kind()) {
        case ControlKind::PictureButton:
            // No back colour passes an invalid QColor.
            static_cast<PictureButton*>(w)->setBackground(back ? colorOf(*back) : QColor());
            break;
        case ControlKind::Label:
            // A transparent label is never filled. Its border is set either way.
            if (back && !row.transparent) fillGround(w, colorOf(*back));
            static_cast<QLabel*>(w)->setFrameStyle(row.bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
            break;
        case ControlKind::PictureBox:
            if (back) {
                // An image lets what lies beneath show; a picture box with a
                // colour covers it.
                w->setAttribute(Qt::WA_NoSystemBackground, false);
                fillGround(w, colorOf(*back));
            }
            static_cast<ImageWidget*>(w)->setBordered(row.bordered);
            break;
        case ControlKind::Frame:
            if (back) fillGround(w, colorOf(*back));
            break;
        case ControlKind::Button:
            if (back) setRole(w, {QPalette::Button}, colorOf(*back));
            break;
        case ControlKind::TextBox:
            if (back) setRole(w, {QPalette::Base}, colorOf(*back));
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            if (back) {
                // The colour goes to the button role and also fills the whole rectangle behind the
                // indicator and text.
                setRole(w, {QPalette::Button}, colorOf(*back));
                fillGround(w, colorOf(*back));
            }
            break;
        default: break;
    }
}

void FormWindow::repaintControl(const Control& c) {
    // Hidden widgets are skipped. repaint paints at once rather than waiting for the event loop.
    if (QWidget* w = widget(c.name()); w && w->isVisible()) w->repaint();
}

}  // namespace keno::qtui
