#include "qt/view/view_support.h"

#include <QLabel>
#include <QScrollBar>
#include <QVariant>
#include <algorithm>

#include "qt/artwork/artwork.h"

namespace keno::qtui {

QImage pictureOf(const std::string& name) { return name.empty() ? QImage() : bitmap(name); }

Qt::Alignment alignOf(Align a) {
    switch (a) {
        case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case Align::Right: return Qt::AlignRight | Qt::AlignTop;
        case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void fitLabel(QLabel* label, const Control& c) {
    label->adjustSize();
    if (c.row().align == Align::Center) label->move(c.left() + c.width() / 2 - label->width() / 2, c.top());
}

namespace {
constexpr const char* kNegated = "kenoNegated";
int sign(const QScrollBar* bar) { return bar->property(kNegated).toBool() ? -1 : 1; }
}  // namespace

void setScrollRange(QScrollBar* bar, int leftEnd, int rightEnd) {
    bar->setProperty(kNegated, leftEnd > rightEnd);
    bar->setRange(sign(bar) * leftEnd, sign(bar) * rightEnd);
}

void setScrollValue(QScrollBar* bar, int value) { bar->setValue(sign(bar) * value); }

int scrollValue(const QScrollBar* bar) { return sign(bar) * bar->value(); }

bool isGraphic(ControlKind k) {
    return k == ControlKind::Image || k == ControlKind::Label || k == ControlKind::Line;
}

Qt::WindowFlags flagsFor(const FormRow& row) {
    // Tool windows are the ones window systems leave out of the task bar.
    Qt::WindowFlags f = (row.border == Border::FixedTool || !row.showInTaskbar) ? Qt::Tool : Qt::Window;
    if (row.border == Border::None || (!row.controlBox && row.caption.empty())) return f | Qt::FramelessWindowHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (row.controlBox) f |= Qt::WindowCloseButtonHint;
    if (row.minButton) f |= Qt::WindowMinimizeButtonHint;
    if (row.maxButton) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

}  // namespace keno::qtui
