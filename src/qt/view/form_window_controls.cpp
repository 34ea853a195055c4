// The widgets of a window's controls: built from the control rows, stacked,
// and kept in step with the models.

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
#include "qt/view/view_support.h"

namespace keno::qtui {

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

}  // namespace keno::qtui
