// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Dravik's window: the suite every calculator's window passes, with Dravik's own values,
// and what only Dravik has: the icon pointer over its bare background, and the Vout tag of
// its circuit picture, whole inside the picture box.
#include "divider/dravik.h"

#include "runtime/widgets/picturebox.h"
#include "runtime/widgets/quantitybox.h"
#include "tests/support/calculatorsuite.h"

#include <QApplication>
#include <QTest>

#if defined(WINDOW_TESTS_CHANGE_SCREENS)
#include <QJsonArray>
#include <QJsonObject>
#include <qpa/qplatformnativeinterface.h>
#endif

using runtime::Message;
using runtime::MessageStyle;
using testsupport::Press;

namespace {

const Message kError{QStringLiteral("输入不正确！"), MessageStyle::Stop, QStringLiteral("错误")};
const Message kWarning{QStringLiteral("输出电压不能超过输入电压！"), MessageStyle::Stop, QStringLiteral("错误")};
const QStringList kEmpty{"", "", "", ""};
const QString kLoneSurrogate(QChar(0xDC00));

// Boxes: vin, vout, r1, r2. Twips / 15: (6360, 720) 2415 x 615 is (424, 48) 161 x 41;
// 21.75 pt is 29 px.
const QColor kBlue(0, 0, 255);
const QColor kUnchecked;
const QString kGreeting = QStringLiteral("欢迎使用本程序作者：Dravik组  日期：2026.12");
const QStringList kOk{QStringLiteral("确定")};

const testsupport::Expectations kDravik{
    .calculator = dravik::Dravik,
    .boxes = {"vin", "vout", "r1", "r2"},
    .caption = QStringLiteral("Dravik计算程序"),
    .size = {606, 391},
    .background = {255, 192, 255},
    .controls =
        {
            {"vin", {424, 48, 161, 41}, "", "Vin", "", kUnchecked, kBlue, 29},
            {"vout", {424, 112, 161, 41}, "", "Vout", "", kUnchecked, kBlue, 29},
            {"r1", {424, 176, 161, 41}, "", "R1", "", kUnchecked, kBlue, 29},
            {"r2", {424, 240, 161, 41}, "", "R2", "", kUnchecked, kBlue, 29},
            {"Picture1", {40, 24, 257, 337}, "", "电路图：R1与R2串联分压，Vout取自R2两端", "", kUnchecked, kUnchecked},
            {"key1", {312, 48, 97, 41}, "Vin:", "Vin:", "计算输入电压", {192, 192, 255}, Qt::black, 29},
            {"key2", {312, 112, 97, 41}, "Vout:", "Vout:", "计算输出电压", {255, 224, 192}, Qt::black, 29},
            {"key3", {312, 176, 97, 41}, "R1:", "R1:", "计算R1阻值", {192, 255, 255}, Qt::black, 29},
            {"key4", {312, 240, 97, 41}, "R2:", "R2:", "计算R2阻值", {255, 255, 192}, Qt::black, 29},
            {"Label1", {376, 304, 161, 73}, kGreeting, kGreeting, "", {128, 0, 128}, {192, 192, 255}, 21, true},
        },
    .tabChain = {"vin", "vout", "r1", "r2", "Picture1", "key1", "key2", "key3", "key4", "vin"},
    .presses =
        {
            {"Vin with all empty", {"key1", kEmpty, kEmpty, {kError}}},
            {"Vout with all empty", {"key2", kEmpty, kEmpty, {kError}}},
            {"R1 with all empty", {"key3", kEmpty, kEmpty, {kError}}},
            {"R2 with all empty", {"key4", kEmpty, kEmpty, {kError}}},
            {"Vout", {"key2", {"12", "old", "20", "10"}, {"12", "4.000000", "20", "10"}, {}}},
            {"Vin", {"key1", {"", "4", "20", "10"}, {"12.000000", "4", "20", "10"}, {}}},
            {"R1 after Vout", {"key3", {"12", "4.000000", "", "10"}, {"12", "4.000000", "20.000000", "10"}, {}}},
            {"warning then result", {"key3", {"3", "5", "", "10"}, {"3", "5", "-4.000000", "10"}, {kWarning}}},
            {"warning then error", {"key3", {"3", "5", "7", ""}, {"3", "5", "7", ""}, {kWarning, kError}}},
            {"Vin with a lone surrogate after R1",
                {"key1", {"", "4", "20" + kLoneSurrogate, "10"}, {"12.000000", "4", "20" + kLoneSurrogate, "10"}, {}}},
            {"R2 with equal voltages", {"key4", {"5", "5", "10", "7"}, {"5", "5", "10", "7"}, {kError}}},
        },
    .longTexts =
        {
            // Zeros before the 12, to the box's bound: cut, Vin would read 0 and Vout 0.000000.
            {"Vin of 12 at the bound", "vin", QString(runtime::QuantityBox::kMaxLength - 2, u'0') + "12",
                {"key2", {"", "", "20", "10"}, {"", "4.000000", "20", "10"}, {}}},
        },
    .keyPresses =
        {
            {"key3", {"3", "5", "", "10"}, {"3", "5", "-4.000000", "10"}, {kWarning}},
            {"key3", {"3", "5", "7", ""}, {"3", "5", "7", ""}, {kWarning, kError}},
        },
    .undos = {{{"key2", {"12", "typed", "20", "10"}, {"12", "4.000000", "20", "10"}, {}}, "vout"}},
    .manyResults = {{"key2", {"12", "typed", "20", "10"}, {"12", "4.000000", "20", "10"}, {}}, "vout"},
    .darkPaletteTexts = {"12", "4.000000", "20", "10"},
    .menuBox = "vout",
    .longResult = {{"key3", {"123456789", "1", "", "1000"}, {"123456789", "1", "123456788000.000000", "1000"}, {}},
        "r1"},
    // A leniently read R1 took the invisible marks as its end.
    .pastedPresses =
        {
            {"Vin with a no-break space before R1",
                {"key1", {"", "4", "\u00A020", "10"}, {"12.000000", "4", "\u00A020", "10"}, {}}},
            {"Vin with a direction mark before R1",
                {"key1", {"", "4", "\u200E20", "10"}, {"12.000000", "4", "20", "10"}, {}}},
            {"Vout with a zero-width space inside R1",
                {"key2", {"12", "", "2\u200B0", "10"}, {"12", "4.000000", "2\u200B0", "10"}, {}}},
            {"Vout with a line break after Vin",
                {"key2", {"12\r\n", "", "20", "10"}, {"12\r\n", "4.000000", "20", "10"}, {}}},
            {"R2 with a byte-order mark before Vout",
                {"key4", {"12", "\uFEFF4", "20", ""}, {"12", "\uFEFF4", "20", "10.000000"}, {}}},
        },
    .focusFrameButton = "key1",
    .picture = "Picture1",
    .spokenPress = {"key2", {"12", "", "20", "10"}, {"12", "4.000000", "20", "10"}, {}},
    .pictureName = QStringLiteral("电路图：R1与R2串联分压，Vout取自R2两端"),
    // Vin 3 below Vout 5: the warning, then R1 -4.000000, or then the error.
    .pressesWhileABoxIsOpen =
        {
            {"warning then result", {"key3", {"3", "5", "old", "10"}, {"3", "5", "-4.000000", "10"}, {kWarning}}},
            {"warning then error", {"key3", {"3", "5", "old", ""}, {"3", "5", "old", ""}, {kWarning, kError}}},
        },
    .realBoxesPress = {"key3", {"3", "5", "", ""}, {"3", "5", "", ""}, {}},
    .realBoxes =
        {
            {QStringLiteral("输出电压不能超过输入电压！"), QStringLiteral("错误"), QMessageBox::Critical, kOk},
            {QStringLiteral("输入不正确！"), QStringLiteral("错误"), QMessageBox::Critical, kOk},
        },
};

} // namespace

class DravikTest : public QObject {
    Q_OBJECT

private:
    testsupport::FormFixture m_form{dravik::Dravik, kDravik.boxes};

private slots:
    // Qt Test calls init() before and cleanup() after each test, and for each row of a table, so a
    // row does not build on the one before.
    void init() { m_form.init(); }
    void cleanup() { m_form.cleanup(); }

private:
#if defined(WINDOW_TESTS_CHANGE_SCREENS)
    static void setScreenRatio(QWidget& window, double ratio)
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        using Configuration = QJsonObject (*)(QPlatformNativeInterface*);
        using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
        const auto configuration =
            reinterpret_cast<Configuration>(native->nativeResourceForIntegration("configuration"));
        const auto setConfiguration =
            reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
        if (!configuration || !setConfiguration)
            QSKIP("needs the offscreen platform, whose screens can be changed");
        QJsonObject config = configuration(native);
        QJsonArray screens = config[QStringLiteral("screens")].toArray();
        QJsonObject screen = screens[0].toObject();
        // Qt scales by the screen's logical dots per inch over its base of 96.
        screen[QStringLiteral("logicalDpi")] = qRound(96 * ratio);
        screens[0] = screen;
        config[QStringLiteral("screens")] = screens;
        setConfiguration(config, native);
        (void)QTest::qWaitFor([&] { return window.devicePixelRatioF() == ratio; });
        QCOMPARE(window.devicePixelRatioF(), ratio);
    }
#endif

private slots:

    void iconPointerOnlyOverTheBareBackground()
    {
        QWidget& window = m_form.window();
        QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
        // Drawn for the screen it is on: 16 device-independent pixels across.
        const QPixmap pointer = window.cursor().pixmap();
        QCOMPARE(pointer.devicePixelRatio(), window.devicePixelRatioF());
        QCOMPARE(pointer.deviceIndependentSize(), QSizeF(16, 16));
        QCOMPARE(m_form.box("vin").cursor().shape(), Qt::IBeamCursor);
        for (const char* name : {"Picture1", "key1", "key4", "Label1"})
            QCOMPARE(window.findChild<QWidget*>(name)->cursor().shape(), Qt::ArrowCursor);
    }

#if defined(WINDOW_TESTS_CHANGE_SCREENS)
    // The device pixel ratio of the window's own screen changes in place, as a fractional
    // Wayland scale arrives after the first frame: the pointer is drawn anew for it. The
    // offscreen platform's screen is changed in place, its dots per inch as a platform tells
    // Qt of them.
    void iconPointerFollowsARatioChangedInPlace()
    {
        QWidget& window = m_form.window();
        QCOMPARE(window.cursor().pixmap().devicePixelRatio(), 1.0);
        CHECK_STEP(setScreenRatio(window, 1.5));
        const QPixmap pointer = window.cursor().pixmap();
        setScreenRatio(window, 1.0);
        QCOMPARE(pointer.devicePixelRatio(), 1.5);
        QCOMPARE(pointer.deviceIndependentSize(), QSizeF(16, 16));
    }
#endif

    void voutTagIsWholeInsideThePictureBox_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.5") << 1.5;
    }

    void voutTagIsWholeInsideThePictureBox()
    {
        QFETCH(qreal, ratio);
        // The box shows the picture inside its 2-pixel border: the first 253 of its 294 columns.
        auto& box = testsupport::control<runtime::PictureBox>(m_form.window(), "Picture1");
        const int visible = box.contentsRect().width();
        QCOMPARE(visible, 253);
        const QImage picture = runtime::pictureForRatio(QStringLiteral(":/assets/dravik-circuit"), ratio).toImage();
        // Past the edge only the grid: its cream ground (FFF8E1), its lines (EADFBF) and what
        // smoothing mixes of the two. The tag's yellow and brown and the text's black are not.
        const auto isGrid = [](QRgb pixel) {
            return qRed(pixel) >= 0xEA && qGreen(pixel) >= 0xDF && qGreen(pixel) <= 0xF8 && qBlue(pixel) >= 0xBF
                && qBlue(pixel) <= 0xE1;
        };
        const int edge = static_cast<int>(visible * ratio);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = edge; x < picture.width(); ++x) {
                if (!isGrid(picture.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("not the grid at %1, %2").arg(x).arg(y)));
            }
        }
    }
};

int main(int argc, char** argv)
{
    testsupport::TestApplication application(argc, argv);
    testsupport::CalculatorSuite shared(kDravik);
    DravikTest own;
    return testsupport::runTests(argc, argv, {&shared, &own});
}

#include "dravik_test.moc"
