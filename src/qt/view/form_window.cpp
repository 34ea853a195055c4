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
#include "qt/view/key_map.h"
#include "qt/view/scaled_screen.h"

namespace keno::qtui {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QImage pictureOf(const std::string& name) { return name.empty() ? QImage() : bitmap(name); }

Qt::Alignment alignOf(Align a) {
    switch (a) {
        case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case Align::Right: return Qt::AlignRight | Qt::AlignTop;
        case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A label that sizes itself to its text grows about its centre when its
// text is centred, and to the right otherwise.
void fitLabel(QLabel* label, const Control& c) {
    label->adjustSize();
    if (c.row().align == Align::Center) label->move(c.left() + c.width() / 2 - label->width() / 2, c.top());
}

// A bar whose left end holds the larger value runs inverted.
void setScrollRange(QScrollBar* bar, int leftEnd, int rightEnd) {
    bar->setInvertedAppearance(leftEnd > rightEnd);
    bar->setInvertedControls(leftEnd > rightEnd);
    bar->setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
}

// Pictures and labels lie beneath every other control.
bool isGraphic(ControlKind k) {
    return k == ControlKind::Image || k == ControlKind::Label || k == ControlKind::Line;
}

Qt::WindowFlags flagsFor(const FormRow& row) {
    Qt::WindowFlags f = Qt::Window;
    if (row.border == Border::None || (!row.controlBox && row.caption.empty())) return f | Qt::FramelessWindowHint;
    if (row.border == Border::FixedTool) f = Qt::Tool;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (row.controlBox) f |= Qt::WindowCloseButtonHint;
    if (row.minButton) f |= Qt::WindowMinimizeButtonHint;
    if (row.maxButton) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

}  // namespace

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

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (!picture_.isNull()) p.drawImage(QPoint(0, 0), picture_);
    for (const FilledRect& r : drawings_) {
        const QRectF box = QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2)).normalized();
        p.fillRect(box.adjusted(0, 0, 1, 1), colorOf(r.color));
    }
}

FormWindow::FormWindow(Form& form) : QWidget(nullptr, flagsFor(form.row())), form_(&form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(qs(form.caption()));
    if (!form.row().icon.empty()) setWindowIcon(QIcon(QPixmap::fromImage(bitmap(form.row().icon))));
    build();
}

FormWindow::~FormWindow() { delete scaled_; }

QWidget* FormWindow::frame() const { return scaled_ ? static_cast<QWidget*>(scaled_) : const_cast<FormWindow*>(this); }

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
        if (form_) move(form_->left(), form_->top());
    }
    if (shown) applyForm(FormProp::Visible);
}

void FormWindow::recentre(int screenWidth, int screenHeight) {
    if (!form_ || !form_->row().centred || scaled_) return;
    move(std::max(0, (screenWidth - width()) / 2), std::max(0, (screenHeight - height()) / 2));
}

void FormWindow::detach() {
    form_ = nullptr;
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
    setFixedSize(row.width, row.height + menuHeight);
    if (row.backColor) client_->setBackground(colorOf(*row.backColor));
    client_->setPicture(pictureOf(form_->picture()));
    watch(client_);
    watch(this);

    // Frames first, so that their children can be placed inside them.
    for (const auto& c : form_->controls()) {
        if (c->kind() != ControlKind::Frame) continue;
        QWidget* w = makeWidget(*c, client_);
        widgets_[c->name()] = w;
        names_[w] = c->name();
    }
    for (const auto& c : form_->controls()) {
        const ControlKind k = c->kind();
        if (k == ControlKind::Frame || k == ControlKind::Menu || k == ControlKind::MenuSeparator ||
            k == ControlKind::CommonDialog)
            continue;
        if (k == ControlKind::Timer) {
            auto* timer = new QTimer(this);
            timer->setInterval(c->row().interval);
            const std::string name = c->name();
            connect(timer, &QTimer::timeout, this, [this, name] {
                if (form_) form_->timer(name);
            });
            if (c->enabled() && c->row().interval > 0) timer->start();
            timers_[name] = timer;
            continue;
        }
        QWidget* parent = client_;
        if (!c->row().parent.empty()) {
            if (QWidget* frame = widget(std::string(c->row().parent))) parent = frame;
        }
        QWidget* w = makeWidget(*c, parent);
        widgets_[c->name()] = w;
        names_[w] = c->name();
    }
    stack();
    move(form_->left(), form_->top());
}

QWidget* FormWindow::makeWidget(const Control& c, QWidget* parent) {
    const ControlRow& row = c.row();
    const std::string name = c.name();
    QWidget* w = nullptr;
    switch (c.kind()) {
        case ControlKind::Image:
        case ControlKind::PictureBox: {
            auto* image = new ImageWidget(parent);
            image->setImage(pictureOf(c.picture()));
            connect(image, &ImageWidget::clicked, this, [this, name] { clicked(name); });
            if (c.kind() == ControlKind::PictureBox && c.backColor()) {
                image->setAutoFillBackground(true);
                QPalette pal = image->palette();
                pal.setColor(QPalette::Window, colorOf(*c.backColor()));
                image->setPalette(pal);
            }
            w = image;
            break;
        }
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setTextFormat(Qt::PlainText);  // text from outside is never markup
            label->setText(qs(c.caption()));
            label->setAlignment(alignOf(row.align));
            label->setWordWrap(row.wordWrap);
            QPalette pal = label->palette();
            if (c.foreColor()) pal.setColor(QPalette::WindowText, colorOf(*c.foreColor()));
            if (c.backColor() && !row.transparent) {
                pal.setColor(QPalette::Window, colorOf(*c.backColor()));
                label->setAutoFillBackground(true);
            }
            label->setPalette(pal);
            if (row.bordered) label->setFrameStyle(QFrame::Box | QFrame::Plain);
            w = label;
            break;
        }
        case ControlKind::PictureButton: {
            auto* button = new PictureButton(parent);
            button->setFace(pictureOf(c.picture()));
            button->setPressedFace(pictureOf(c.pressedPicture()));
            if (c.backColor()) button->setBackground(colorOf(*c.backColor()));
            connect(button, &QAbstractButton::clicked, this, [this, name] { clicked(name); });
            w = button;
            break;
        }
        case ControlKind::Button: {
            auto* button = new QPushButton(qs(c.caption()), parent);
            button->setAutoDefault(false);
            if (c.backColor()) {
                QPalette pal = button->palette();
                pal.setColor(QPalette::Button, colorOf(*c.backColor()));
                button->setPalette(pal);
            }
            connect(button, &QPushButton::clicked, this, [this, name] { clicked(name); });
            w = button;
            break;
        }
        case ControlKind::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setRange(c.min(), c.max());
            bar->setValue(c.value());
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, parent);
            setScrollRange(bar, c.min(), c.max());
            bar->setSingleStep(row.smallChange);
            bar->setPageStep(row.largeChange);
            bar->setValue(c.value());
            connect(bar, &QScrollBar::valueChanged, this, [this, name](int v) {
                if (form_) form_->control(name).setValue(v);
            });
            w = bar;
            break;
        }
        case ControlKind::TextBox: {
            if (row.multiline) {
                auto* edit = new QPlainTextEdit(qs(c.text()), parent);
                connect(edit, &QPlainTextEdit::textChanged, this, [this, name, edit] {
                    if (form_) form_->control(name).setText(edit->toPlainText().toStdString());
                });
                w = edit;
            } else {
                auto* edit = new QLineEdit(qs(c.text()), parent);
                connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& t) {
                    if (form_) form_->control(name).setText(t.toStdString());
                });
                w = edit;
            }
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::OptionButton: {
            QAbstractButton* box = nullptr;
            if (row.graphical) {
                // Drawn as a push button that stays down while chosen.
                auto* push = new QPushButton(qs(c.caption()), parent);
                push->setCheckable(true);
                push->setAutoExclusive(c.kind() == ControlKind::OptionButton);
                box = push;
            } else if (c.kind() == ControlKind::CheckBox) {
                box = new QCheckBox(qs(c.caption()), parent);
            } else {
                box = new QRadioButton(qs(c.caption()), parent);
            }
            box->setChecked(c.checked());
            connect(box, &QAbstractButton::clicked, this, [this, name, box] {
                if (!form_) return;
                // The model toggles; the widget follows what the model decided.
                box->setChecked(!box->isChecked());
                clicked(name);
                if (form_ && form_->hasControl(name)) box->setChecked(form_->control(name).checked());
            });
            w = box;
            break;
        }
        case ControlKind::Frame: {
            w = new QGroupBox(qs(c.caption()), parent);
            break;
        }
        case ControlKind::Line: {
            QColor color = c.foreColor() ? colorOf(*c.foreColor()) : QColor(Qt::black);
            w = new LineWidget(parent, QPoint(row.x, row.y), QPoint(row.w, row.h), row.borderWidth, color);
            break;
        }
        default:
            w = new QWidget(parent);
            break;
    }
    if (c.kind() != ControlKind::Line) w->setGeometry(c.left(), c.top(), c.width(), c.height());
    w->setFont(fontFor(row.font));
    if (!c.toolTip().empty()) w->setToolTip(qs(c.toolTip()));
    w->setEnabled(c.enabled());
    w->setVisible(c.visible());
    if (!row.tabStop) w->setFocusPolicy(Qt::NoFocus);
    if (c.kind() == ControlKind::Label && row.autosize) fitLabel(static_cast<QLabel*>(w), c);
    watch(w);
    return w;
}

void FormWindow::buildMenus() {
    std::map<std::string, bool> hasChildren;
    for (const auto& c : form_->controls())
        if (!c->row().parent.empty()) hasChildren[std::string(c->row().parent)] = true;
    for (const auto& c : form_->controls()) {
        const ControlKind k = c->kind();
        if (k != ControlKind::Menu && k != ControlKind::MenuSeparator) continue;
        if (!menuBar_) menuBar_ = new QMenuBar(this);
        const std::string name = c->name();
        const std::string parent(c->row().parent);
        QMenu* owner = parent.empty() ? nullptr : (menus_.contains(parent) ? menus_[parent] : nullptr);
        if (k == ControlKind::MenuSeparator) {
            if (owner) actions_[name] = owner->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (parent.empty() || hasChildren[name]) {
            QMenu* menu = owner ? owner->addMenu(qs(c->caption())) : menuBar_->addMenu(qs(c->caption()));
            menus_[name] = menu;
            action = menu->menuAction();
        } else {
            action = owner ? owner->addAction(qs(c->caption())) : menuBar_->addAction(qs(c->caption()));
            if (!c->row().shortcut.empty()) action->setShortcut(QKeySequence(qs(c->row().shortcut)));
            connect(action, &QAction::triggered, this, [this, name, action] {
                clicked(name);
                if (form_ && form_->hasControl(name)) action->setChecked(form_->control(name).checked());
            });
        }
        action->setCheckable(c->checked());
        action->setChecked(c->checked());
        action->setEnabled(c->enabled());
        action->setVisible(c->visible());
        actions_[name] = action;
    }
}

void FormWindow::stack() {
    // Raising from the bottom up leaves the first row on top; windowed
    // controls are raised last so that they lie above every picture.
    const auto& controls = form_->controls();
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            if (isGraphic((*it)->kind()) != (pass == 0)) continue;
            if (QWidget* w = widget((*it)->name())) w->raise();
        }
}

void FormWindow::watch(QWidget* w) { w->installEventFilter(this); }

void FormWindow::clicked(const std::string& name) {
    if (form_) form_->click(name);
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
    if (watched != focus && !(watched == this && (focus == nullptr || focus->window() != this))) return false;
    const int vk = virtualKey(event->key());
    if (vk == 0 || !form_) return false;
    const int shift = shiftState(static_cast<int>(event->modifiers()));
    form_->keyDown(vk, shift);
    // Enter, Escape and Tab belong to the window's buttons and focus order.
    return vk == keys::Return || vk == keys::Escape || vk == keys::Tab;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return handleKey(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (const Control* c = controlOf(watched)) {
                if (form_ && form_->focus() != c->name()) form_->setFocusTo(form_->control(c->name()));
            }
            return false;
        default:
            return false;
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The window's own query-unload decides; an unloaded form hides us.
    event->ignore();
    if (form_) form_->close(UnloadMode::CloseBox);
}

void FormWindow::changeEvent(QEvent* event) {
    // The window system may report a window active after the game has hidden
    // it (a closing menu gives the focus back late): only a shown window
    // becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && form_ && form_->visible())
        form_->activate();
    QWidget::changeEvent(event);
}

void FormWindow::applyControl(const Control& c, Prop prop) {
    const std::string& name = c.name();
    if (QAction* a = action(name)) {
        switch (prop) {
            case Prop::Caption: a->setText(qs(c.caption())); break;
            case Prop::Visible: a->setVisible(c.visible()); break;
            case Prop::Enabled: a->setEnabled(c.enabled()); break;
            case Prop::Checked:
                a->setCheckable(a->isCheckable() || c.checked());
                a->setChecked(c.checked());
                break;
            default: break;
        }
        return;
    }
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
    if (!w) return;
    switch (prop) {
        case Prop::Caption:
            if (auto* label = qobject_cast<QLabel*>(w)) {
                label->setText(qs(c.caption()));
                if (c.row().autosize) fitLabel(label, c);
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                if (edit->text() != qs(c.text())) edit->setText(qs(c.text()));
            } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
                if (text->toPlainText() != qs(c.text())) text->setPlainText(qs(c.text()));
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                group->setTitle(qs(c.caption()));
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                button->setText(qs(c.caption()));
            }
            break;
        case Prop::Picture:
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
                bar->setValue(c.value());
            }
            break;
        case Prop::Range:
            if (auto* bar = qobject_cast<QProgressBar*>(w)) bar->setRange(c.min(), c.max());
            if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                const QSignalBlocker block(bar);
                setScrollRange(bar, c.min(), c.max());
                bar->setValue(c.value());
            }
            break;
        case Prop::Checked:
            if (auto* box = qobject_cast<QAbstractButton*>(w)) {
                const QSignalBlocker block(box);
                box->setChecked(c.checked());
            }
            break;
        case Prop::Geometry: w->setGeometry(c.left(), c.top(), c.width(), c.height()); break;
        case Prop::ToolTip: w->setToolTip(qs(c.toolTip())); break;
        case Prop::BackColor:
            if (auto* button = dynamic_cast<PictureButton*>(w); button && c.backColor())
                button->setBackground(colorOf(*c.backColor()));
            break;
        default: break;
    }
}

void FormWindow::repaintControl(const Control& c) {
    if (QWidget* w = widget(c.name()); w && w->isVisible()) w->repaint();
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
                if (scaled_) {
                    show();
                    scaled_->present();
                } else {
                    show();
                    raise();
                    activateWindow();
                }
            } else {
                frame()->hide();
            }
            break;
        case FormProp::Enabled: setEnabled(form_->enabled()); break;
        case FormProp::Geometry:
            if (!scaled_) move(form_->left(), form_->top());
            break;
        case FormProp::Picture: client_->setPicture(pictureOf(form_->picture())); break;
        case FormProp::Pointer:
            if (form_->pointer() == Pointer::Hourglass)
                setCursor(Qt::WaitCursor);
            else
                unsetCursor();
            break;
        case FormProp::Focus:
            if (QWidget* w = widget(form_->focus())) w->setFocus(Qt::OtherFocusReason);
            break;
        case FormProp::Drawing: client_->setDrawings(form_->drawings()); break;
    }
}

}  // namespace keno::qtui
