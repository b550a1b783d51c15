#include "assets/AppIcon.h"

#include <array>

#include <QSize>
#include <QString>

QIcon AppIcon()
{
    // The resources register themselves when the program starts; naming them here also makes a
    // program that lacks them fail to link rather than show no icon.
    Q_INIT_RESOURCE(assets);

    static constexpr std::array kSizes{16, 20, 24, 32, 40, 48, 64, 128, 256, 512};
    QIcon icon;
    for (const int size : kSizes)
        icon.addFile(QStringLiteral(":/icons/tovrin-%1.png").arg(size), QSize(size, size));
    return icon;
}
