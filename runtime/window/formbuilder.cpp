#include "runtime/window/formbuilder.h"

#include "runtime/window/picturebox.h"

#include <QCursor>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <cstring>
#include <map>

namespace runtime {
namespace {

QColor toColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QStringList fontFamilies(const char* family)
{
    // Debian's AR PL faces, nearest in style to each named face.
    static const std::map<std::string, QStringList> substitutes{
        {"宋体", {"AR PL SungtiL GB", "AR PL UMing CN"}},
        {"楷体_GB2312", {"AR PL KaitiM GB", "AR PL UKai CN"}},
        {"华文新魏", {"AR PL KaitiM GB", "AR PL UKai CN"}},
    };
    // A family the database does not have is left out rather than asked for: looking for a
    // missing face makes fontconfig sort every installed font by likeness, which costs
    // more than the rest of the window's start-up.
    // The answer is kept, since asking walks every installed family.
    static std::map<std::string, bool> installed;
    const auto [known, isNew] = installed.try_emplace(family, false);
    if (isNew)
        known->second = QFontDatabase::hasFamily(QString::fromUtf8(family));
    QStringList families;
    if (known->second)
        families << QString::fromUtf8(family);
    if (const auto found = substitutes.find(family); found != substitutes.end())
        families += found->second;
    return families;
}

// The icon pointer, which Qt has no shape for: a small black square within a larger
// outlined white one, the hot spot in the middle. Drawn at twice the size for high-density
// screens; the cursor takes the pixmap's pixel ratio.
QCursor iconPointer()
{
    constexpr int kSide = 16; // device-independent pixels
    QPixmap pixmap(2 * kSide, 2 * kSide);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2.5, 2.5, 11, 11));
    painter.fillRect(QRectF(6, 6, 4, 4), Qt::black);
    painter.end();
    return QCursor(pixmap, kSide / 2, kSide / 2);
}

QWidget* createControl(QWidget& window, const ControlDescription& control, QStyle* buttonStyle)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::TextBox:
        return new QLineEdit(&window);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(text, &window);
        button->setStyle(buttonStyle);
        button->setAutoDefault(false);
        button->setCursor(Qt::ArrowCursor);
        return button;
    }
    case ControlKind::PictureBox: {
        auto* picture = new PictureBox(QString::fromUtf8(control.picture), &window);
        picture->setFocusPolicy(Qt::StrongFocus);
        picture->setCursor(Qt::ArrowCursor);
        return picture;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(text, &window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFocusPolicy(Qt::NoFocus);
        label->setCursor(Qt::ArrowCursor);
        return label;
    }
    }
    Q_UNREACHABLE();
}

void applyLook(QWidget& widget, const ControlDescription& control)
{
    widget.setObjectName(QString::fromLatin1(control.name));
    widget.setGeometry(pixelsFromTwips(control.left), pixelsFromTwips(control.top),
        pixelsFromTwips(control.width), pixelsFromTwips(control.height));
    if (control.font)
        widget.setFont(formFont(*control.font));

    QPalette palette = widget.palette();
    if (control.background) {
        palette.setColor(QPalette::Button, toColor(*control.background));
        palette.setColor(QPalette::Window, toColor(*control.background));
        widget.setAutoFillBackground(control.kind == ControlKind::Label);
    }
    if (control.foreground) {
        palette.setColor(QPalette::Text, toColor(*control.foreground));
        palette.setColor(QPalette::WindowText, toColor(*control.foreground));
        palette.setColor(QPalette::ButtonText, toColor(*control.foreground));
    }
    widget.setPalette(palette);

    const QString tooltip = QString::fromUtf8(control.tooltip);
    widget.setToolTip(tooltip);
    widget.setAccessibleDescription(tooltip);
    const QString accessibleName = QString::fromUtf8(
        std::strlen(control.accessibleName) > 0 ? control.accessibleName : control.text);
    widget.setAccessibleName(accessibleName);
}

} // namespace

QFont formFont(const FontDescription& font)
{
    QFont result;
    result.setFamilies(fontFamilies(font.family));
    result.setPixelSize(pixelsFromPoints(font.points));
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    return result;
}

void buildForm(QWidget& window, const FormDescription& form)
{
    window.setObjectName(QString::fromLatin1(form.name));
    window.setWindowTitle(QString::fromUtf8(form.caption));
    window.setWindowIcon(QIcon(QPixmap::fromImage(readDrawnImage(QString::fromUtf8(form.icon)))));
    window.resize(pixelsFromTwips(form.clientWidth), pixelsFromTwips(form.clientHeight));

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, toColor(form.background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (form.iconPointer)
        window.setCursor(iconPointer());

    // Fusion draws a push button in its palette's button colour, raised, with a pressed state
    // and a focus frame, where some native styles ignore the colour. One instance serves every
    // button of the window and dies with it.
    QStyle* buttonStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    buttonStyle->setParent(&window);

    QWidget* previous = nullptr;
    for (const ControlDescription& control : form.controls) {
        QWidget* widget = createControl(window, control, buttonStyle);
        applyLook(*widget, control);
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus(); // taken when the window is shown
        previous = widget;
    }
}

} // namespace runtime
