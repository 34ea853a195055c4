#pragma once
// Shows one window full screen, scaled to fit, where the display itself
// cannot be switched to the window's size.

#include <QGraphicsView>

class QGraphicsProxyWidget;
class QGraphicsScene;

namespace keno::qtui {

class ScaledScreen final : public QGraphicsView {
public:
    // Takes `window` (a top-level widget) into a full-screen view of its own.
    explicit ScaledScreen(QWidget* window);
    // Gives the window back as a top-level widget of its own.
    ~ScaledScreen() override;
    // Covers the whole screen, also where no window manager does it for us.
    void present();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The desktop's close request is the shown window's to answer.
    void closeEvent(QCloseEvent* event) override;

private:
    QGraphicsScene* scene_;
    QGraphicsProxyWidget* proxy_;
    QWidget* window_;
    Qt::WindowFlags flags_;
};

}  // namespace keno::qtui
