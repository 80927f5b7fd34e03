#include "parallel/calvorn.h"

#include "runtime/window/picturebox.h"
#include "tests/support/windowtest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using testsupport::click;
using testsupport::typeInto;

class CalvornTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<tessel::Calvorn> m_window;
    testsupport::MessageRecorder m_messages;

    QLineEdit& box(const char* name) { return *m_window->findChild<QLineEdit*>(name); }
    QPushButton& button(const char* name) { return *m_window->findChild<QPushButton*>(name); }

    void setBoxes(const QString& r1, const QString& r2, const QString& rx)
    {
        typeInto(box("r1"), r1);
        typeInto(box("r2"), r2);
        typeInto(box("rx"), rx);
    }

    QStringList boxTexts() { return {box("r1").text(), box("r2").text(), box("rx").text()}; }

    const runtime::Message kError{QStringLiteral("输入错误!请重新输入"), runtime::MessageStyle::Plain, {}};

private slots:
    void initTestCase() { QApplication::setApplicationName(QString::fromUtf8(tessel::kProgramTitle)); }

    void init()
    {
        m_messages.clear();
        m_window = std::make_unique<tessel::Calvorn>(m_messages.sink());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void controlsMatchTheForm_data()
    {
        // Twips / 15: (6720, 240) 3255 x 615 is (448, 16) 217 x 41; 21.75 pt is 29 px.
        const QColor button(192, 192, 255);
        const QColor unchecked;
        const QString greeting = QStringLiteral(
            "\u3000\u3000\u3000\u3000欢迎使用本程序\u3000\u3000\u3000\u3000\u3000本程序由Tessel开发小组设计，"
            "不足之处欢迎指出，谢谢！\u3000\u3000\u3000\u3000反馈：本项目的问题跟踪");
        testsupport::addControlRows({
            {"r1", {448, 16, 217, 41}, "", "", unchecked, unchecked, 29},
            {"r2", {448, 72, 217, 41}, "", "", unchecked, unchecked, 29},
            {"rx", {448, 128, 217, 41}, "", "", unchecked, unchecked, 29},
            {"Command1", {336, 16, 97, 41}, "R1", "计算出R1的值", button, unchecked, 35},
            {"Command2", {336, 72, 97, 41}, "R2", "计算出R2的值", button, unchecked, 35},
            {"Command3", {336, 128, 97, 41}, "RX", "计算出并联后的阻值", button, unchecked, 35},
            {"Picture1", {32, 16, 265, 289}, "", "", unchecked, unchecked},
            {"Label1", {344, 200, 321, 121}, greeting, "", {255, 192, 192}, {255, 0, 255}, 21, true},
        });
    }

    void controlsMatchTheForm()
    {
        QFETCH(testsupport::ExpectedControl, expected);
        testsupport::compareControl(*m_window, expected);
    }

    void windowMatchesTheForm()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Calvorn"));
        QCOMPARE(m_window->size(), QSize(706, 346));
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(192, 255, 192));
        QCOMPARE(m_window->windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    void focusStartsInR1AndTabFollowsTheForm()
    {
        QCOMPARE(QApplication::focusWidget(), &box("r1"));
        const QStringList order = testsupport::tabChain(8);
        // The label never takes the focus, so the chain comes back round to r1.
        QCOMPARE(order, (QStringList{"r1", "r2", "rx", "Command1", "Command2", "Command3", "Picture1", "r1"}));
    }

    void controlsStayPutWhenResized()
    {
        m_window->resize(1000, 700);
        QCOMPARE(box("r1").geometry(), QRect(448, 16, 217, 41));
        QCOMPARE(button("Command3").geometry(), QRect(336, 128, 97, 41));
    }

    void screenReaderNamesEachControl()
    {
        QAccessibleInterface* r1 = QAccessible::queryAccessibleInterface(&box("r1"));
        QCOMPARE(r1->text(QAccessible::Name), QStringLiteral("R1"));
        QAccessibleInterface* rxButton = QAccessible::queryAccessibleInterface(&button("Command3"));
        QCOMPARE(rxButton->text(QAccessible::Name), QStringLiteral("RX"));
        QCOMPARE(rxButton->text(QAccessible::Description), QStringLiteral("计算出并联后的阻值"));
    }

    void pressesComputeTheirOwnBox()
    {
        setBoxes("100", "100", "");
        click(button("Command3"));
        QCOMPARE(boxTexts(), (QStringList{"100", "100", "50"}));
        typeInto(box("r1"), "");
        click(button("Command1"));
        QCOMPARE(boxTexts(), (QStringList{"100", "100", "50"}));
        typeInto(box("r2"), "earlier text");
        click(button("Command2"));
        QCOMPARE(boxTexts(), (QStringList{"100", "100", "50"}));
        typeInto(box("r2"), "３");
        click(button("Command3"));
        QCOMPARE(box("rx").text(), QStringLiteral("2.9126213592233"));
        QVERIFY(m_messages.shown().empty());
    }

    void failingPressShowsOneErrorAndChangesNothing_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("R1 with all empty") << "Command1" << QStringList{"", "", ""};
        QTest::newRow("R2 with all empty") << "Command2" << QStringList{"", "", ""};
        QTest::newRow("RX with all empty") << "Command3" << QStringList{"", "", ""};
        QTest::newRow("R2 with RX equal to R1") << "Command2" << QStringList{"50", "earlier", "50"};
        QTest::newRow("RX with a unit") << "Command3" << QStringList{"10k", "10", "6.875"};
        QTest::newRow("R1 with RX of zero") << "Command1" << QStringList{"3", "6", "0"};
        QTest::newRow("RX with a lone surrogate") << "Command3" << QStringList{QString(QChar(0xD800)) + "3", "6", ""};
    }

    void failingPressShowsOneErrorAndChangesNothing()
    {
        QFETCH(QString, buttonName);
        QFETCH(QStringList, boxes);
        setBoxes(boxes[0], boxes[1], boxes[2]);
        click(button(qPrintable(buttonName)));
        QCOMPARE(boxTexts(), boxes);
        QCOMPARE(m_messages.shown(), std::vector<runtime::Message>{kError});
    }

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

    void realErrorBoxIsTitledTessel()
    {
        tessel::Calvorn window; // with the real message box
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto& rxButton = *window.findChild<QPushButton*>("Command3");
        const auto seen = testsupport::seeMessageBoxes([&] { click(rxButton); });
        QCOMPARE(seen.size(), std::size_t{1});
        QCOMPARE(seen[0].text, QStringLiteral("输入错误!请重新输入"));
        QCOMPARE(seen[0].title, QStringLiteral("Tessel"));
        QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
        QCOMPARE(seen[0].buttons, QStringList{QStringLiteral("确定")});
    }
};

QTEST_MAIN(CalvornTest)
#include "calvorn_test.moc"
