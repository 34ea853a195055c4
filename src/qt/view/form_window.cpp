/*
 * Builds and runs the top-level widget of one Form. It lays out the menus, a client area of the
 * row's size, frames before their children, one widget per control and one timer per timer row.
 * Two maps, name to widget and widget to name, tie Qt objects back to controls. Qt events reach
 * the model through the event filter, closeEvent and changeEvent, each inside guardedCall. Model
 * changes come back through applyForm. After detach, every path checks the form pointer and drops
 * its work. The window can also be moved into a ScaledScreen frame, and frame() then returns that
 * frame.
 */
#include "qt/view/form_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "common/keys.h"
#include "qt/artwork/artwork.h"
#include "qt/view/control_widgets.h"
#include "qt/view/fonts.h"
#include "qt/view/guarded_call.h"
#include "qt/view/key_map.h"
#include "qt/view/scaled_screen.h"
#include "qt/view/view_support.h"

namespace keno::qtui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent), background_(QColor(240, 240, 240)) {}

void ClientArea::setBackground(QColor c) {
    background_ = c;
    update();
}

void ClientArea::setPicture(QImage image) {
    picture_ = std::move(image);
    update();
}

void ClientArea::setDrawings(std::vector<FilledRect> drawings) {
    drawings_ = std::move(drawings);
    update();
}

// Rectangles are normalized, so their corners may come in any order. They are widened by one pixel
// so both corners are filled: (2,2)-(4,4) fills 3 by 3 pixels.
void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (!picture_.isNull()) p.drawImage(QPoint(0, 0), picture_);
    for (const FilledRect& r : drawings_) {
        const QRectF box = QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2)).normalized();
        p.fillRect(box.adjusted(0, 0, 1, 1), colorOf(r.color));
    }
}

// Closing must not delete the window: closeEvent hands the close to the model instead.
FormWindow::FormWindow(Form& form) : QWidget(nullptr, flagsFor(form.row())), form_(&form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!form.row().icon.empty()) setWindowIcon(QIcon(QPixmap::fromImage(bitmap(form.row().icon))));
    build();
}

// The scaled frame is created with new in setScaledFullScreen and is deleted by hand here.
FormWindow::~FormWindow() { delete scaled_; }

// Titles and hiding go to this widget, because it is the top-level one the user sees.
QWidget* FormWindow::frame() const { return scaled_ ? static_cast<QWidget*>(scaled_) : const_cast<FormWindow*>(this); }

// Does nothing when the state already matches. Visibility is remembered before the hide and
// restored through the model's Visible value.
void FormWindow::setScaledFullScreen(bool on) {
    if (on == (scaled_ != nullptr)) return;
    const bool shown = frame()->isVisible();
    frame()->hide();
    if (on) {
        scaled_ = new ScaledScreen(this);
        show();  // inside the scene
    } else {
        delete scaled_;
        scaled_ = nullptr;
        // Geometry is skipped while scaled, so the model's position is applied again on the way
        // out.
        if (form_) move(form_->left(), form_->top());
    }
    if (shown) applyForm(FormProp::Visible);
}

void FormWindow::recentre(int screenWidth, int screenHeight) {
    if (!form_ || !form_->row().centred || scaled_) return;
    // The same rule as a window centred when it is made, through the model,
    // so that the window's place as the game reads it is where it shows.
    const FormRow& row = form_->row();
    // An 800 by 600 screen and a 640 by 480 row give (80, 60). A screen smaller than the row
    // clamps each side to 0.
    form_->move(std::max(0, (screenWidth - row.width) / 2), std::max(0, (screenHeight - row.height) / 2));
}

void FormWindow::detach() {
    form_ = nullptr;
    // Stopped so that no tick reaches a model that is gone.
    for (auto& [name, timer] : timers_) timer->stop();
}

QWidget* FormWindow::widget(const std::string& control) const {
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::action(const std::string& control) const {
    auto it = actions_.find(control);
    return it == actions_.end() ? nullptr : it->second;
}

void FormWindow::build() {
    const FormRow& row = form_->row();
    buildMenus();
    client_ = new ClientArea(this);
    const int menuHeight = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_) menuBar_->setGeometry(0, 0, row.width, menuHeight);
    client_->setGeometry(0, menuHeight, row.width, row.height);
    // The menu bar sits above the client area, so a 640 by 480 row with a 20-pixel menu gives a
    // 640 by 500 window.
    setFixedSize(row.width, row.height + menuHeight);
    if (row.backColor) client_->setBackground(colorOf(*row.backColor));
    watch(client_);
    watch(this);

    // Frames first, so that their children can be placed inside them.
    for (const auto& c : form_->controls())
        if (c->kind() == ControlKind::Frame) addWidget(*c, client_);
    // Frames were added above, menus come from buildMenus, and timers get a QTimer that never
    // enters the widget maps.
    for (const auto& c : form_->controls()) {
        const ControlKind k = c->kind();
        if (k == ControlKind::Frame || k == ControlKind::Menu || k == ControlKind::MenuSeparator ||
            k == ControlKind::CommonDialog)
            continue;
        if (k == ControlKind::Timer) {
            makeTimer(*c);
            applyAll(*c);
            continue;
        }
        QWidget* parent = client_;
        if (!c->row().parent.empty()) {
            // A parent name with no widget falls back to the client area.
            if (QWidget* frame = widget(std::string(c->row().parent))) parent = frame;
        }
        addWidget(*c, parent);
    }
    stack();
    // Visible is left out, so the window stays hidden until the model shows it.
    for (FormProp p : {FormProp::Caption, FormProp::Picture, FormProp::Drawing, FormProp::Enabled, FormProp::Geometry})
        applyForm(p);
}

void FormWindow::addWidget(const Control& c, QWidget* parent) {
    QWidget* w = makeWidget(c, parent);
    // widgets_ finds a widget by control name, and names_ lets the event filter find the control
    // back from a widget.
    widgets_[c.name()] = w;
    names_[w] = c.name();
    applyAll(c);
}

void FormWindow::watch(QWidget* w) { w->installEventFilter(this); }

void FormWindow::clicked(const std::string& name) {
    guardedCall([&] {
        if (form_) form_->click(name);
    });
}

const Control* FormWindow::controlOf(QObject* widget) const {
    if (!form_) return nullptr;
    auto it = names_.find(widget);
    if (it == names_.end()) return nullptr;
    return &form_->control(it->second);
}

bool FormWindow::handleKey(QObject* watched, QKeyEvent* event) {
    // Every key is offered once, by the widget that received it first.
    QWidget* focus = QApplication::focusWidget();
    // A key that a child leaves unhandled is sent on to its parents, and the window sees it again.
    // Only the focus widget passes it on, or the window itself when nothing in it has focus.
    if (watched != focus && !(watched == this && (focus == nullptr || focus->window() != this))) return false;
    const int vk = virtualKey(*event);
    // Keys without a virtual-key code go to Qt untouched.
    if (vk == 0 || !form_) return false;
    const int shift = shiftState(static_cast<int>(event->modifiers()));
    // Returning false for other keys lets the focused widget handle them too, for example typing
    // into a text box.
    guardedCall([&] { form_->keyDown(vk, shift); });
    // Enter, Escape and Tab belong to the window's buttons and focus order.
    return vk == keys::Return || vk == keys::Escape || vk == keys::Tab;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            // The toolkit's own controls draw their focus only in a window
            // marked as moved by the keyboard; Enter acts on the focus
            // however it came, so it is always shown.
            setAttribute(Qt::WA_KeyboardFocusChange);
            guardedCall([&] {
                if (const Control* c = controlOf(watched)) {
                    // The model's focus is set only when it differs, since applyForm's Focus case
                    // sets the widget's focus again.
                    if (form_ && form_->focus() != c->name()) form_->setFocusTo(form_->control(c->name()));
                }
            });
            return false;
        default:
            return false;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window's own query-unload decides; an unloaded form hides us.
    event->ignore();
    guardedCall([&] {
        if (form_) form_->close(UnloadMode::CloseBox);
    });
}

void FormWindow::changeEvent(QEvent* event) {
    // The window system may report a window active after the game has hidden
    // it (a closing menu gives the focus back late): only a shown window
    // becomes the active one.
    guardedCall([&] {
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && form_ && form_->visible())
            form_->activate();
    });
    QWidget::changeEvent(event);
}

void FormWindow::applyForm(FormProp prop) {
    if (!form_) return;
    switch (prop) {
        case FormProp::Caption:
            setWindowTitle(qs(form_->caption()));
            frame()->setWindowTitle(qs(form_->caption()));
            break;
        case FormProp::Visible:
            if (form_->visible()) {
                // While scaled, the window is shown inside the scene and the frame is presented,
                // without a raise or activate.
                if (scaled_) {
                    show();
                    scaled_->present();
                } else {
                    show();
                    raise();
                    activateWindow();
                }
            } else {
                // Hiding the frame hides the scaled frame as a whole.
                frame()->hide();
            }
            break;
        case FormProp::Enabled: setEnabled(form_->enabled()); break;
        case FormProp::Geometry:
            if (!scaled_) move(form_->left(), form_->top());
            break;
        case FormProp::Picture: client_->setPicture(pictureOf(form_->picture())); break;
        case FormProp::Pointer:
            // Every pointer other than the hourglass uses the default cursor.
            if (form_->pointer() == Pointer::Hourglass)
                setCursor(Qt::WaitCursor);
            else
                unsetCursor();
            break;
        case FormProp::Focus:
            // A focus name with no widget, such as a timer's, is ignored.
            if (QWidget* w = widget(form_->focus())) w->setFocus(Qt::OtherFocusReason);
            break;
        case FormProp::Drawing: client_->setDrawings(form_->drawings()); break;
    }
}

}  // namespace keno::qtui
