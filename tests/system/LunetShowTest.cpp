// The tag editor's road across processes: Tavik, in this process, starts the real Lunet on three hits; the test
// drives Lunet's window from outside, as a user would, and a new search in Tavik sees what Lunet stored.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include <functional>

#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "platform/Positions.h"
#include "platform/ui/QueuedAnswers.h"
#include "system/ForeignWindow.h"
#include "system/InProcessTavik.h"
#include "system/LunetScreen.h"
#include "system/LunetSplit.h"
#include "system/TavikCorpus.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace system_test {
namespace {

// Three sentences with 東京 in phrases of their own; 東 and 京 are known words elsewhere, so each half has an
// analysis to choose.
constexpr char kCorpus[] =
    "* 0 1D\n東京\t名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,トーキョー\nへ\t助詞,格助詞,一般,*,*,*,へ,ヘ,エ\n"
    "* 1 -1D\n行く\t動詞,自立,*,*,五段・カ行促音便,基本形,行く,イク,イク\nEOS\n"
    "* 0 2D\n私\t名詞,代名詞,一般,*,*,*,私,ワタシ,ワタシ\nは\t助詞,係助詞,*,*,*,*,は,ハ,ワ\n"
    "* 1 2D\n東京\t名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,トーキョー\nに\t助詞,格助詞,一般,*,*,*,に,ニ,ニ\n"
    "* 2 -1D\n住む\t動詞,自立,*,*,五段・マ行,基本形,住む,スム,スム\nEOS\n"
    "* 0 1D\n古い\t形容詞,自立,*,*,形容詞・アウオ段,基本形,古い,フルイ,フルイ\n"
    "* 1 -1D\n東京\t名詞,固有名詞,地域,一般,*,*,東京,トウキョウ,トーキョー\nの\t助詞,連体化,*,*,*,*,の,ノ,ノ\n"
    "町\t名詞,一般,*,*,*,*,町,マチ,マチ\nEOS\n"
    "* 0 1D\n東\t接頭詞,名詞接続,*,*,*,*,東,ヒガシ,ヒガシ\nの\t助詞,連体化,*,*,*,*,の,ノ,ノ\n"
    "* 1 -1D\n京\t名詞,固有名詞,地域,一般,*,*,京,キョウ,キョー\nEOS\n";

// Each word of a record as morph/phrase>head, boundary words included.
QString Words(const engine::KwicItem& item) {
    QStringList words;
    for (const engine::KwicPortion* portion : {&item.left, &item.centre, &item.right})
        for (const engine::KwicProperty& word : portion->Words())
            words << word.GetValue(engine::Morph) + u'/' + QString::number(word.Phrase()) + u'>' +
                         QString::number(word.Head());
    return words.join(u' ');
}

class LunetShowTest : public testing::TestWithParam<const char*> {
protected:
    LunetShowTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }

    ~LunetShowTest() override {
        if (lunet_.Pid() > 0 && ::kill(lunet_.Pid(), 0) == 0) ::kill(lunet_.Pid(), SIGKILL);
    }

    zenko::CChildFrame* Start(const QString& definition) { return StartTavik(app_, definition, GetParam()); }

    // Waits until the screen shows what the test expects of the editor's window.
    // What it showed last is kept with the screenshots when it never does.
    bool Shows(const std::function<bool(const QImage&)>& expected) const {
        if (QTest::qWaitFor([&] { return expected(lunet_.Grab()); }, 30000)) return true;
        Shot(QStringLiteral("lunet-unexpected"));
        return false;
    }

    void Shot(const QString& name) const {
        if (const QString folder = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !folder.isEmpty())
            lunet_.Grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name, QString::fromLatin1(GetParam())));
    }

    QTemporaryDir home_;
    platform::ui::QueuedAnswers answers_;
    std::unique_ptr<zenko::CZenkoApp> app_;
    ForeignWindow lunet_;
};

TEST_P(LunetShowTest, ThreeHitsSplitInTheEditorAreFoundSplitByTheNextSearch) {
    QDir().mkpath(home_.filePath("corpus"));
    QFile source(home_.filePath("corpus/tokyo.cabocha"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(kCorpus);
    source.close();
    const TavikCorpus corpus(QStringLiteral("show"), home_.filePath("corpus"), home_.filePath("show.def"));
    zenko::CChildFrame* child = Start(corpus.Definition());
    ASSERT_TRUE(child);

    ASSERT_TRUE(StringSearch(child, QStringLiteral("東京")));
    ASSERT_EQ(child->Document()->ItemCount(), 3);
    std::vector<QString> before;
    std::vector<long long> positions;
    for (int row = 0; row < 3; ++row) {
        before.push_back(Words(*child->Document()->GetItem(row)));
        positions.push_back(static_cast<long long>(child->Document()->GetItem(row)->position));
    }

    // Tools, Lunet on all three hits: the editor starts as a process of its own.
    child->View()->selectAll();
    child->View()->Action(zenko::ids::kLunet)->trigger();
    ASSERT_TRUE(lunet_.Find(QStringLiteral("Lunet"), 60000));
    std::vector<QRect> boxes;
    ASSERT_TRUE(Shows([&](const QImage& image) { return WordBoxes(image).size() == 1; }));
    Shot(QStringLiteral("lunet-start"));
    // A click between the two characters splits the word; each half gets the engine's analysis.
    ASSERT_TRUE(SplitAndChooseFirstAnalyses(
        lunet_, [&](const std::function<bool(const QImage&)>& expected) { return Shows(expected); }, boxes));
    Shot(QStringLiteral("lunet-chosen"));

    // OK, from the window's context menu: File, then its first command.
    lunet_.Click({boxes[1].right() + 40, boxes[1].bottom() + 20}, 3);
    lunet_.Keys({QStringLiteral("f"), QStringLiteral("Return")});
    ASSERT_TRUE(lunet_.Ended(30000)) << "the editor closes once it has stored the words";

    // The same search finds the new words in all three places, in phrases and at positions as they were.
    ASSERT_TRUE(StringSearch(child, QStringLiteral("東京")));
    ASSERT_EQ(child->Document()->ItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const engine::KwicItem& item = *child->Document()->GetItem(row);
        QString expected = before.at(platform::ToIndex(row));
        const qsizetype at = expected.indexOf(QStringLiteral("東京/"));
        ASSERT_GE(at, 0);
        const QString link = expected.mid(at + 3).section(u' ', 0, 0);
        expected.replace(at, 3 + link.size(), QStringLiteral("東/%1 京/%1").arg(link));
        EXPECT_EQ(Words(item), expected);
        EXPECT_EQ(static_cast<long long>(item.position), positions.at(platform::ToIndex(row)));
        ASSERT_EQ(item.centre.Size(), 2);
        EXPECT_EQ(item.centre.Words()[0].GetValue(engine::Pos), QStringLiteral("接頭詞-名詞接続"));
        EXPECT_EQ(item.centre.Words()[1].GetValue(engine::Reading), QStringLiteral("キョウ"));
    }
    EXPECT_EQ(answers_.Unused(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Encodings, LunetShowTest, testing::Values("UTF-8", "Shift_JIS"), [](const auto& encoding) {
    return std::string(encoding.param) == "UTF-8" ? "Utf8" : "ShiftJis";
});

}  // namespace
}  // namespace system_test
