#pragma once

#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/link/KwicBrowser.h"
#include "engine/link/Request.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/SafeFile.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {

// A frame that keeps the status texts it is given, as a KWIC frame shows them.
class StatusFrame : public QMainWindow, public engine::KwicBrowser {
public:
    void SetStatusText(const QString& text) override { status = text; }

    QString status;
};

// A search bar in a frame of its own, over definition files in a throw-away folder. The settings start as a new
// user's; prompts are answered from the queue, and one that was not queued fails the test.
class SearchBarFixture : public testing::Test {
protected:
    // A definition file of that corpus name; the text after it is appended as further lines.
    QString Definition(const QString& file, const QString& name, const QString& more = QString()) {
        QString path = folder_.filePath(file);
        const QString text = "corpusname=" + name + "\nserver=localhost\nuser=u\npassword=p\n" + more;
        EXPECT_TRUE(platform::SaveFile(path, text.toUtf8()));
        return path;
    }

    CKwicSearchBar& MakeBar(const QString& lastCorpus = QString()) {
        kwicoption::GetAppSettings().Set(kwicoption::setting::EngineLastCorpus, lastCorpus);
        frame_ = std::make_unique<StatusFrame>();
        bar_ = new CKwicSearchBar(frame_.get());
        frame_->addDockWidget(Qt::TopDockWidgetArea, bar_);
        frame_->resize(900, 400);
        frame_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame_.get()));
        return *bar_;
    }

    template <class Write>
    std::string Written(Write write, const char* encoding = "UTF-8") {
        engine::Request request{engine::Encoding(encoding)};
        write(request);
        return request.Bytes();
    }

    // Declared first, so that they are given back after the bar saved its pages into them.
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    kwicoption::ScopedSetting<bool> queryMode_{kwicoption::setting::CompoundWordQueryMode, false};
    kwicoption::ScopedSetting<bool> displayMode_{kwicoption::setting::CompoundWordDispMode, false};
    kwicoption::ScopedSetting<QString> lastFilter_{kwicoption::setting::EngineLastFilter, QString()};
    kwicoption::ScopedSetting<QString> lastCorpus_{kwicoption::setting::EngineLastCorpus, QString()};
    QTemporaryDir folder_;
    platform::ui::QueuedAnswers answers_{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
    std::unique_ptr<StatusFrame> frame_;
    CKwicSearchBar* bar_ = nullptr;
};

}  // namespace zenko
