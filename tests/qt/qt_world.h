#pragma once
// A fake platform whose windows are real Qt windows, for the view tests.

#include <QScrollBar>
#include <QStyleOptionSlider>

#include "fake/fake_platform.h"
#include "qt/view/qt_views.h"

namespace keno {

struct QtWorld {
    fake::FakePlatform fake;
    qtui::QtViews views;
    Platform platform{fake.clock, fake.pump,    fake.sound,  fake.random, fake.dialogs, fake.printer,
                      fake.display, fake.screen, fake.store, fake.files, fake.program, fake.locale, &views};
    Global g;
    Registry registry{g, platform};
};

// Where a scroll bar's part lies on the screen, in the bar's coordinates.
inline QRect scrollPart(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

}  // namespace keno
