/*
 * Hands files, text and pictures over to the desktop through Qt.
 */
#include "platform/ui/Desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace platform::ui {

bool OpenWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void CopyPicture(const QByteArray& svg, const QImage& png) {
    // On the heap and never deleted here, because setMimeData passes its ownership to the
    // clipboard.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    data->setImageData(png);
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace platform::ui
