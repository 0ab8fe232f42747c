#pragma once

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QImage>
#include <QString>

namespace shell {

// A short checksum of a picture's pixels (32-bit formats), so that a test can hold frames to
// the pictures an earlier drawing left.
inline QString pictureChecksum(const QImage& image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    const auto rowBytes = static_cast<qsizetype>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

}  // namespace shell
