// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/window/drawnimage.h"
#include "runtime/window/picturebox.h"

#include <QTest>

// Pictures are drawn at build time for pixel ratios 1 and 2 and from their SVG for any other;
// this test embeds Tessel's artwork as the programs do.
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
        const QPixmap picture = runtime::pictureForRatio(QStringLiteral(":/assets/tessel-circuit"), ratio);
        QCOMPARE(picture.size(), (QSizeF(260, 308) * ratio).toSize());
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // The top-left corner is the picture's cream background, whichever way it was drawn.
        QCOMPARE(picture.toImage().pixelColor(0, 0), QColor(255, 248, 225));
    }

    void missingOrShortDrawnImagesReadAsNull()
    {
        QVERIFY(runtime::readDrawnImage(QStringLiteral(":/assets/no-such-image")).isNull());
        // The SVG is embedded compressed and is no drawn image.
        QVERIFY(runtime::readDrawnImage(QStringLiteral(":/assets/tessel-circuit.svg")).isNull());
    }
};

QTEST_MAIN(PictureBoxTest)
#include "picturebox_test.moc"
