// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/form/formbuilder.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

// The faces the forms name are Windows faces; where they are missing the programs must
// still draw every character of their texts in a face of the same style, from the packages
// the install script brings.
class FormFontTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryCharacterInAFaceOfItsStyle_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("acceptedFaces");
        QTest::addColumn<QString>("text");
        const QStringList song{"宋体", "AR PL SungtiL GB", "AR PL UMing CN"};
        const QStringList kai{"AR PL KaitiM GB", "AR PL UKai CN"};
        QTest::newRow("宋体 for boxes and buttons")
            << "宋体" << song << "0123456789.-+eE R1 R2 RX Vin: Vout: R1: R2: ０１２３４５６７８９．－＋ｅＥ";
        QTest::newRow("华文新魏 for Tessel's greeting")
            << "华文新魏" << (QStringList{"华文新魏"} + kai)
            << "欢迎使用本程序本程序由Tessel开发小组设计，不足之处欢迎指出，谢谢！反馈：本项目的问题跟踪";
        QTest::newRow("楷体_GB2312 for Dravik's greeting")
            << "楷体_GB2312" << (QStringList{"楷体_GB2312"} + kai) << "欢迎使用本程序作者：Dravik组日期：2026.12";
    }

    void drawsEveryCharacterInAFaceOfItsStyle()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, acceptedFaces);
        QFETCH(QString, text);
        const QByteArray utf8 = family.toUtf8();
        const QFont font = runtime::formFont({utf8.constData(), 21.75});
        QCOMPARE(font.pixelSize(), 29);
        // Compared as resolved, since a face's family name follows the locale (文鼎ＰＬ简报宋).
        const auto resolved = [](const QString& name) { return QFontInfo(QFont(name)).family(); };
        QStringList accepted;
        for (const QString& name : acceptedFaces) {
            if (QFontDatabase::hasFamily(name))
                accepted << resolved(name);
        }
        const QString face = QFontInfo(font).family();
        QVERIFY2(accepted.contains(face), qPrintable(face));
        const QRawFont raw = QRawFont::fromFont(font);
        for (const QChar c : text) {
            if (c != u' ')
                QVERIFY2(raw.supportsCharacter(c), qPrintable(QString(c) + " is not in " + face));
        }
    }
};

QTEST_MAIN(FormFontTest)
#include "formfont_test.moc"
