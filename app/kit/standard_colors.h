#pragma once
// The fixed colours and text styles of the kit, defined once. The five palette roles (accent, background,
// panel, text, secondary) come from the palette store; these are the named colours that do not follow the
// theme, and the sizes of the text styles.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace orvane {

class StandardColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor orange MEMBER orange CONSTANT FINAL)
    Q_PROPERTY(QColor yellow MEMBER yellow CONSTANT FINAL)
    Q_PROPERTY(QColor pink MEMBER pink CONSTANT FINAL)
    Q_PROPERTY(QColor purple MEMBER purple CONSTANT FINAL)
    Q_PROPERTY(QColor cyan MEMBER cyan CONSTANT FINAL)
    Q_PROPERTY(QColor green MEMBER green CONSTANT FINAL)
    Q_PROPERTY(QColor red MEMBER red CONSTANT FINAL)
    Q_PROPERTY(QColor white MEMBER white CONSTANT FINAL)
    Q_PROPERTY(QColor black MEMBER black CONSTANT FINAL)
    Q_PROPERTY(QColor mint MEMBER mint CONSTANT FINAL)
    Q_PROPERTY(QColor gray MEMBER gray CONSTANT FINAL)
public:
    using QObject::QObject;
    const QColor orange{0xff, 0x9f, 0x0a};
    const QColor yellow{0xff, 0xd6, 0x0a};
    const QColor pink{0xff, 0x37, 0x5f};
    const QColor purple{0xbf, 0x5a, 0xf2};
    const QColor cyan{0x64, 0xd2, 0xff};
    const QColor green{0x30, 0xd1, 0x58};
    const QColor red{0xff, 0x45, 0x3a};
    const QColor white{0xff, 0xff, 0xff};
    const QColor black{0x00, 0x00, 0x00};
    const QColor mint{0x63, 0xe6, 0xe2};
    const QColor gray{0x8e, 0x8e, 0x93};
};

class TextStyles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int largeTitle MEMBER largeTitle CONSTANT FINAL)
    Q_PROPERTY(int title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(int headline MEMBER headline CONSTANT FINAL)
    Q_PROPERTY(int body MEMBER body CONSTANT FINAL)
    Q_PROPERTY(int subheadline MEMBER subheadline CONSTANT FINAL)
    Q_PROPERTY(int footnote MEMBER footnote CONSTANT FINAL)
    Q_PROPERTY(int caption MEMBER caption CONSTANT FINAL)
public:
    using QObject::QObject;
    const int largeTitle = 34;
    const int title = 22;
    const int headline = 17;
    const int body = 17;
    const int subheadline = 15;
    const int footnote = 13;
    const int caption = 12;
};

} // namespace orvane
