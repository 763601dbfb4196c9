#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace system_test {

// Takes the desktop's file URLs while it lives, so that a test sees what a command opens without starting a viewer.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    const QList<QUrl>& Urls() const { return urls_; }

    Q_INVOKABLE void Open(const QUrl& url) { urls_ << url; }

private:
    QList<QUrl> urls_;
};

}  // namespace system_test
