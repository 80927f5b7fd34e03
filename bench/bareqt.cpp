// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the start-up benchmark: a bare Qt 6 Widgets window of Tessel's
// size with what Tessel shows (three line edits, three buttons, a label and a 260 by 308
// pixmap) at absolute positions, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt"));
    window.resize(706, 346);
    for (int row = 0; row < 3; ++row) {
        (new QLineEdit(&window))->setGeometry(448, 16 + 56 * row, 217, 41);
        (new QPushButton(QStringLiteral("R%1").arg(row + 1), &window))->setGeometry(336, 16 + 56 * row, 97, 41);
    }
    auto* label = new QLabel(QStringLiteral("A greeting that wraps within the label."), &window);
    label->setWordWrap(true);
    label->setGeometry(344, 200, 321, 121);
    QPixmap picture(260, 308);
    picture.fill(QColor(255, 248, 225));
    auto* pictureBox = new QLabel(&window);
    pictureBox->setPixmap(picture);
    pictureBox->setGeometry(32, 16, 265, 289);
    window.show();
    return QApplication::exec();
}
