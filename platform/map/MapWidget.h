#pragma once
// The map control's window: shows TMap::ScreenImage and passes mouse, key and
// size events to the control. Used only inside platform/map.
#include <QWidget>

namespace plat {

class TMap;

class MapWidget : public QWidget {
public:
    MapWidget(TMap& map, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TMap& map_;
};

}  // namespace plat
