// SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/form/formbuilder.h"

#include "runtime/widgets/commandbutton.h"
#include "runtime/widgets/drawnimage.h"
#include "runtime/widgets/iconpointer.h"
#include "runtime/widgets/picturebox.h"
#include "runtime/widgets/quantitybox.h"

#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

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

// The colours of the controls on the light desktop the forms were drawn for, which the
// form's own colours go with. Fixed, so that a dark desktop theme does not turn a box
// near-black under the form's blue text, or a caption white on its pale face.
void applyLightControlColours(QPalette& palette)
{
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(0xca, 0xca, 0xca));
    palette.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xb8));
    palette.setColor(QPalette::Dark, QColor(0x9f, 0x9f, 0x9f));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
}

QWidget* createControl(QWidget& window, const ControlDescription& control)
{
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case ControlKind::TextBox: {
        return new QuantityBox(&window);
    }
    case ControlKind::CommandButton: {
        auto* button = new CommandButton(text, &window);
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
    widget.setGeometry(pixelsFromTwips(control.left), pixelsFromTwips(control.top), pixelsFromTwips(control.width),
        pixelsFromTwips(control.height));
    if (control.font)
        widget.setFont(formFont(*control.font));

    QPalette palette = widget.palette();
    applyLightControlColours(palette);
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
    const QString accessibleName =
        QString::fromUtf8(std::strlen(control.accessibleName) > 0 ? control.accessibleName : control.text);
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

std::vector<QWidget*> buildForm(QWidget& window, const FormDescription& form)
{
    window.setObjectName(QString::fromLatin1(form.name));
    window.setWindowTitle(QString::fromUtf8(form.caption));
    // At 32 pixels and, each pixel doubled, at 64: a screen of ratio 2 shows it crisp.
    QIcon icon;
    for (const QString& size : {QStringLiteral(".image"), QStringLiteral("@2x.image")})
        icon.addPixmap(QPixmap::fromImage(readDrawnImage(QString::fromUtf8(form.icon) + size)));
    window.setWindowIcon(icon);
    window.resize(pixelsFromTwips(form.clientWidth), pixelsFromTwips(form.clientHeight));

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, toColor(form.background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    if (form.iconPointer)
        setIconPointer(window);

    std::vector<QWidget*> controls;
    QWidget* previous = nullptr;
    for (const ControlDescription& control : form.controls) {
        QWidget* widget = createControl(window, control);
        controls.push_back(widget);
        applyLook(*widget, control);
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            widget->setFocus(); // taken when the window is shown
        previous = widget;
    }
    return controls;
}

} // namespace runtime
