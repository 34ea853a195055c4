#include "qt/view/view_support.h"

#include <QLabel>
#include <QScrollBar>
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

void setScrollRange(QScrollBar* bar, int leftEnd, int rightEnd) {
    bar->setInvertedAppearance(leftEnd > rightEnd);
    bar->setInvertedControls(leftEnd > rightEnd);
    bar->setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
}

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

}  // namespace keno::qtui
