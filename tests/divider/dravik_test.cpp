#include "divider/dravik.h"

#include "tests/support/windowtest.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using runtime::Message;
using runtime::MessageStyle;
using testsupport::click;
using testsupport::typeInto;

class DravikTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<dravik::Dravik> m_window;
    testsupport::MessageRecorder m_messages;

    QLineEdit& box(const char* name) { return *m_window->findChild<QLineEdit*>(name); }
    QPushButton& button(const QString& name) { return *m_window->findChild<QPushButton*>(name); }

    void setBoxes(const QStringList& texts)
    {
        typeInto(box("vin"), texts[0]);
        typeInto(box("vout"), texts[1]);
        typeInto(box("r1"), texts[2]);
        typeInto(box("r2"), texts[3]);
    }

    QStringList boxTexts() { return {box("vin").text(), box("vout").text(), box("r1").text(), box("r2").text()}; }

    const Message kError{QStringLiteral("输入不正确！"), MessageStyle::Stop, QStringLiteral("错误")};
    const Message kWarning{QStringLiteral("输出电压不能超过输入电压！"), MessageStyle::Stop, QStringLiteral("错误")};

private slots:
    void initTestCase() { QApplication::setApplicationName(QString::fromUtf8(dravik::kProgramTitle)); }

    void init()
    {
        m_messages.clear();
        m_window = std::make_unique<dravik::Dravik>(m_messages.sink());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void controlsMatchTheForm_data()
    {
        // Twips / 15: (6360, 720) 2415 x 615 is (424, 48) 161 x 41; 21.75 pt is 29 px.
        const QColor blue(0, 0, 255);
        const QColor unchecked;
        testsupport::addControlRows({
            {"vin", {424, 48, 161, 41}, "", "", unchecked, blue, 29},
            {"vout", {424, 112, 161, 41}, "", "", unchecked, blue, 29},
            {"r1", {424, 176, 161, 41}, "", "", unchecked, blue, 29},
            {"r2", {424, 240, 161, 41}, "", "", unchecked, blue, 29},
            {"Picture1", {40, 24, 257, 337}, "", "", unchecked, unchecked},
            {"key1", {312, 48, 97, 41}, "Vin:", "计算输入电压", {192, 192, 255}, unchecked, 29},
            {"key2", {312, 112, 97, 41}, "Vout:", "计算输出电压", {255, 224, 192}, unchecked, 29},
            {"key3", {312, 176, 97, 41}, "R1:", "计算R1阻值", {192, 255, 255}, unchecked, 29},
            {"key4", {312, 240, 97, 41}, "R2:", "计算R2阻值", {255, 255, 192}, unchecked, 29},
            {"Label1", {376, 304, 161, 73}, "欢迎使用本程序作者：Dravik组  日期：2026.12", "", {128, 0, 128},
                {192, 192, 255}, 21, true},
        });
    }

    void controlsMatchTheForm()
    {
        QFETCH(testsupport::ExpectedControl, expected);
        testsupport::compareControl(*m_window, expected);
    }

    void windowMatchesTheForm()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Dravik计算程序"));
        QCOMPARE(m_window->size(), QSize(606, 391));
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(255, 192, 255));
        QCOMPARE(m_window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    void iconPointerOnlyOverTheBareBackground()
    {
        QCOMPARE(m_window->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(!m_window->cursor().pixmap().isNull());
        QCOMPARE(box("vin").cursor().shape(), Qt::IBeamCursor);
        for (const char* name : {"Picture1", "key1", "key4", "Label1"})
            QCOMPARE(m_window->findChild<QWidget*>(name)->cursor().shape(), Qt::ArrowCursor);
    }

    void focusStartsInVinAndTabFollowsTheForm()
    {
        QCOMPARE(QApplication::focusWidget(), &box("vin"));
        const QStringList order = testsupport::tabChain(10);
        QCOMPARE(order,
            (QStringList{"vin", "vout", "r1", "r2", "Picture1", "key1", "key2", "key3", "key4", "vin"}));
    }

    void pressesShowTheirBoxesInOrder_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("before"); // vin, vout, r1, r2
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<std::vector<Message>>("shown");
        const QStringList empty{"", "", "", ""};
        const std::vector<Message> error{kError};
        const std::vector<Message> none;
        QTest::newRow("Vin with all empty") << "key1" << empty << empty << error;
        QTest::newRow("Vout with all empty") << "key2" << empty << empty << error;
        QTest::newRow("R1 with all empty") << "key3" << empty << empty << error;
        QTest::newRow("R2 with all empty") << "key4" << empty << empty << error;
        QTest::newRow("Vout") << "key2" << QStringList{"12", "old", "20", "10"}
                              << QStringList{"12", "4.000000", "20", "10"} << none;
        QTest::newRow("Vin") << "key1" << QStringList{"", "4", "20", "10"}
                             << QStringList{"12.000000", "4", "20", "10"} << none;
        QTest::newRow("R1 after Vout") << "key3" << QStringList{"12", "4.000000", "", "10"}
                                       << QStringList{"12", "4.000000", "20.000000", "10"} << none;
        QTest::newRow("warning then result") << "key3" << QStringList{"3", "5", "", "10"}
                                             << QStringList{"3", "5", "-4.000000", "10"}
                                             << std::vector<Message>{kWarning};
        QTest::newRow("warning then error") << "key3" << QStringList{"3", "5", "7", ""}
                                            << QStringList{"3", "5", "7", ""}
                                            << std::vector<Message>{kWarning, kError};
        QTest::newRow("Vin with a lone surrogate after R1") << "key1"
            << QStringList{"", "4", "20" + QString(QChar(0xDC00)), "10"}
            << QStringList{"12.000000", "4", "20" + QString(QChar(0xDC00)), "10"} << none;
        QTest::newRow("R2 with equal voltages") << "key4" << QStringList{"5", "5", "10", "7"}
                                                << QStringList{"5", "5", "10", "7"} << error;
    }

    void pressesShowTheirBoxesInOrder()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(std::vector<Message>, shown);
        setBoxes(before);
        click(button(key));
        QCOMPARE(boxTexts(), after);
        QCOMPARE(m_messages.shown(), shown);
    }

    void realBoxesShowWarningThenError()
    {
        dravik::Dravik window; // with the real message boxes
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        typeInto(*window.findChild<QLineEdit*>("vin"), "3");
        typeInto(*window.findChild<QLineEdit*>("vout"), "5");
        auto& key3 = *window.findChild<QPushButton*>("key3");
        const auto seen = testsupport::seeMessageBoxes([&] { click(key3); });
        QCOMPARE(seen.size(), std::size_t{2});
        QCOMPARE(seen[0].text, QStringLiteral("输出电压不能超过输入电压！"));
        QCOMPARE(seen[1].text, QStringLiteral("输入不正确！"));
        for (const auto& box : seen) {
            QCOMPARE(box.title, QStringLiteral("错误"));
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.buttons, QStringList{QStringLiteral("确定")});
        }
        QVERIFY(window.findChild<QLineEdit*>("r1")->text().isEmpty());
    }
};


QTEST_MAIN(DravikTest)
#include "dravik_test.moc"
