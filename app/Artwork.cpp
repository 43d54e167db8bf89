#include "Artwork.h"

#include "JpegPicture.h"
#include "QtPixels.h"

#include <QFile>
#include <QImage>
#include <QString>

TPicture LoadPicture(std::string_view resourcePath) {
    const QString path = QString::fromUtf8(resourcePath.data(), static_cast<qsizetype>(resourcePath.size()));
    if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray data = file.readAll();
        const auto pixels = DecodeJpeg(std::string_view(data.constData(), static_cast<size_t>(data.size())));
        return pixels ? TPicture::FromJpeg(QImageFromPixelImage(*pixels)) : TPicture();
    }
    return TPicture::FromBitmap(QImage(path));
}
