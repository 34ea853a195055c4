#pragma once
// The on-screen window of one Form: a top-level widget with a widget per
// control row, built from the same table the model was built from.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "common/form.h"

class QAction;
class QMenu;
class QMenuBar;
class QTimer;

namespace keno::qtui {

// The client area: the window's colour and its background picture.
class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget* parent);
    void setBackground(QColor c);
    void setPicture(QImage image);
    void setDrawings(std::vector<FilledRect> drawings);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QImage picture_;
    std::vector<FilledRect> drawings_;
};

class FormWindow final : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    // The model is gone (unloaded): from now on nothing reaches it.
    void detach();
    Form* form() const { return form_; }
    ClientArea* client() const { return client_; }
    QWidget* widget(const std::string& control) const;
    QAction* action(const std::string& control) const;

    void applyControl(const Control& control, Prop prop);
    void repaintControl(const Control& control);
    void applyForm(FormProp prop);

    // Full screen and scaled, for a display that cannot take the window's size.
    void setScaledFullScreen(bool on);
    // Places a centred window anew on a screen of this size.
    void recentre(int screenWidth, int screenHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    // A widget without properties, its signals connected.
    QWidget* makeWidget(const Control& c, QWidget* parent);
    void addWidget(const Control& c, QWidget* parent);
    void makeTimer(const Control& c);
    void applyAll(const Control& c);
    void applyText(const Control& c, QWidget* w);
    void applyGround(const Control& c, QWidget* w);
    void buildMenus();
    void stack();
    void watch(QWidget* w);
    void clicked(const std::string& name);
    bool handleKey(QObject* watched, class QKeyEvent* event);
    const Control* controlOf(QObject* widget) const;

    QWidget* frame() const;

    Form* form_;
    class ScaledScreen* scaled_ = nullptr;
    ClientArea* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::map<std::string, QWidget*> widgets_;
    std::map<QObject*, std::string> names_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QTimer*> timers_;
};

}  // namespace keno::qtui
