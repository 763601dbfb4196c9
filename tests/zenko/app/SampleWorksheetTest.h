#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/TestDatabase.h"
#include "widgets/POSMenus.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/SampleSteps.h"
#include "zenko/conditions/KwicSearchBar.h"

namespace zenko {

// The main window over the sample corpus, loaded afresh into a database of the test's own; an unexpected prompt
// fails the test.
class SampleWorksheetTest : public testing::Test {
protected:
    explicit SampleWorksheetTest(const std::string& database) : database_(database) {}

    void SetUp() override {
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        ASSERT_NO_FATAL_FAILURE(sample::Load(database_));
        definition_ = sample::WriteDefinition(database_, folder_.path());
        main_.resize(1280, 800);
        main_.show();
    }
    void TearDown() override { widgets::ClearPOSMenus(); }

    // A new worksheet on the sample alone, with that page of its search bar in front.
    CChildFrame* Worksheet(SearchPage page) {
        CChildFrame* child = main_.NewWorksheet();
        engine::Corpus corpus;
        EXPECT_TRUE(corpus.ReadDefinition(definition_));
        child->SearchBar()->ClearCorpora();
        child->SearchBar()->AddCorpus(corpus);
        child->SearchBar()->ShowPage(page);
        return child;
    }

    // The worksheets open on this test's corpus alone.
    kwicoption::ScopedSetting<QString> lastCorpus_{kwicoption::setting::EngineLastCorpus, QString()};
    kwicoption::ScopedSetting<QString> encoding_{kwicoption::setting::EngineEncode, QStringLiteral("UTF-8")};
    QTemporaryDir folder_;
    test::TestDatabase database_;
    QString definition_;
    CMainFrame main_;
    platform::ui::QueuedAnswers answers_{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
};

}  // namespace zenko
