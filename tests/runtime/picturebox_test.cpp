// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/widgets/drawnimage.h"
#include "runtime/widgets/picturebox.h"

#include <QTest>

// Pictures are drawn at build time for pixel ratios 1 and 2 and from their SVG for any other;
// this test embeds a picture of its own (picturebox-test.svg) as the programs embed theirs.
class PictureBoxTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsDrawnForEveryPixelRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("drawn ahead, 1") << 1.0;
        QTest::newRow("drawn ahead, 2") << 2.0;
        QTest::newRow("from the SVG, 1.5") << 1.5;
        QTest::newRow("from the SVG, 3") << 3.0;
    }

    void pictureIsDrawnForEveryPixelRatio()
    {
        QFETCH(qreal, ratio);
        const QPixmap picture = runtime::pictureForRatio(QStringLiteral(":/assets/picturebox-test"), ratio);
        QCOMPARE(picture.size(), (QSizeF(120, 90) * ratio).toSize());
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // The blue ground at the top left and the yellow square at the bottom right, whichever
        // way it was drawn.
        const QImage image = picture.toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(0x20, 0x40, 0x80));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(0xF0, 0xD0, 0x20));
    }

    void missingOrShortDrawnImagesReadAsNull()
    {
        QVERIFY(runtime::readDrawnImage(QStringLiteral(":/assets/no-such-image")).isNull());
        // The SVG is embedded compressed and is no drawn image.
        QVERIFY(runtime::readDrawnImage(QStringLiteral(":/assets/picturebox-test.svg")).isNull());
    }
};

QTEST_MAIN(PictureBoxTest)
#include "picturebox_test.moc"
