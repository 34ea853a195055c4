/*
 * Turns the game's layout data into Qt terms for the window view: picture names become images,
 * alignments and form rows become Qt flags, and labels have their size or font fitted to their
 * controls. Scroll bars whose left end holds the larger value carry a flag property and keep
 * negated values. setScrollRange sets that flag, so it must run before setScrollValue and
 * scrollValue, which both read it.
 */
#include "qt/view/view_support.h"

#include <QFontMetrics>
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
    // A centred label keeps the control's midpoint. For a control at left 100 and width 80, a
    // label grown to 60 moves to x 110.
    if (c.row().align == Align::Center) label->move(c.left() + c.width() / 2 - label->width() / 2, c.top());
}

void fitText(QLabel* label, const QFont& design) {
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const int room = label->contentsRect().width();
    const auto width = [&lines](const QFont& f) {
        const QFontMetrics metrics(f);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max({widest, metrics.horizontalAdvance(line), metrics.boundingRect(line).width()});
        return widest;
    };
    QFont font = design;
    constexpr int kSmallest = 6;
    while (width(font) > room && font.pixelSize() > kSmallest) font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    // The smaller text stands on the design size's baseline, where the
    // amounts that fit stand too.
    label->setContentsMargins(0, QFontMetrics(design).ascent() - QFontMetrics(font).ascent(), 0, 0);
}

namespace {
constexpr const char* kNegated = "kenoNegated";
int sign(const QScrollBar* bar) { return bar->property(kNegated).toBool() ? -1 : 1; }
}  // namespace

void setScrollRange(QScrollBar* bar, int leftEnd, int rightEnd) {
    // With left end 100 and right end 0, the range becomes -100..0. Setting 30 then stores -30,
    // and scrollValue reads it back as 30.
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
    // With no border, or with neither a control box nor a caption, the window is frameless and
    // takes no title or button hints.
    if (row.border == Border::None || (!row.controlBox && row.caption.empty())) return f | Qt::FramelessWindowHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (row.controlBox) f |= Qt::WindowCloseButtonHint;
    if (row.minButton) f |= Qt::WindowMinimizeButtonHint;
    if (row.maxButton) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

}  // namespace keno::qtui
