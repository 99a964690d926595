#pragma once

#include <QAbstractButton>
#include <QColor>

// One pixel of the grid: a button filled silver (off) or black (on) and nothing else,
// whatever the style would do on hover, press or focus. It paints its own fill, a black
// outline that draws the grid, and while it has the keyboard focus a dotted rectangle in
// the other colour. Clicking only reports the click; the editor decides the new state.
// The state is the button's checked state, so that assistive tools read it as on or off;
// only setOn changes it. A pixel looks the same pressed as released, so pressing (the left
// button, or the space bar) draws nothing; the release inside the button clicks.
class PixelButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QColor Off{192, 192, 192};
    static constexpr QColor On{0, 0, 0};

    PixelButton(int row, int index, QWidget* parent = nullptr);

    int row() const { return row_; }
    int index() const { return index_; }
    // Repaints only when the state changes.
    void setOn(bool on);
    bool isOn() const { return isChecked(); }
    QColor fillColor() const { return isOn() ? On : Off; }

    QSize sizeHint() const override { return {33, 33}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click does not turn the button over by itself: the editor decides.
    void nextCheckState() override {}
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool mousePressed_ = false;  // a left press inside, waiting for its release
    bool keyPressed_ = false;    // the space bar, waiting for its release
    int row_;
    int index_;
};
