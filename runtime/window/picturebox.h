#pragma once

#include <QFrame>
#include <QSvgRenderer>

namespace runtime {

// A picture drawn at its own size from the top-left corner of a sunken frame and cut off
// by the frame's edges. The picture is a vector image drawn at paint time, so it is crisp
// at whatever pixel ratio the screen has.
class PictureBox : public QFrame {
    Q_OBJECT

public:
    PictureBox(const QString& resource, QWidget* parent);

    // The picture's own size in device-independent pixels.
    QSize pictureSize() const { return m_picture.defaultSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_picture;
};

} // namespace runtime
