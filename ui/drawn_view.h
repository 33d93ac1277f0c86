// A custom-drawn view: owns a picture of its own size, built by a draw handler and otherwise just composited.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

class DrawnView : public QWidget {
public:
    using DrawHandler = std::function<void(QImage &picture)>;

    DrawnView(QWidget *parent, const QString &name, QColor background, DrawHandler draw);

    // Rebuilds the picture now (background fill, then the draw handler) and schedules a repaint.
    void Redraw();

    // The picture as last built; building it first when it never was.
    const QImage &Picture();

    // A finished picture the view may show as it is instead of building one, when building would only copy it
    // onto the blank background. A null picture, or one of another size, means: build it.
    std::function<QImage()> finished_picture;

    // Pointer handlers; a view without them lets the press pass.
    std::function<void(QMouseEvent *)> mouse_down, mouse_move, mouse_up;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Build();

    QColor background_;  // filled in before the handler draws; its alpha is the view's background opacity
    DrawHandler draw_;
    QImage picture_;
    bool stale_ = true;  // the picture must be built before it is next shown
};
