/*
 * Works out by hand the byte spans that a set of hits should share, and checks the launcher's
 * spans, its argument list and its refusals against them. The helpers build hits from plain word
 * lists, so a width is just the bytes of the words: three for each Japanese character in UTF-8,
 * one for a Latin letter. In the second test an answer is queued before each call that should
 * prompt, and an unexpected prompt fails the test.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "engine/model/KwicTarget.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "support/Recorder.h"
#include "zenko/app/LunetLauncher.h"

namespace zenko {
namespace {

engine::KwicPortion Words(const QStringList& surfaces) {
    engine::KwicPortion portion;
    for (const QString& surface : surfaces) {
        engine::KwicProperty word;
        word.SetValue(engine::Morph, surface);
        portion.Words().push_back(word);
    }
    return portion;
}

// The centre starts at position plus pivotOffset. The offset is not set here, so a test that needs
// one sets it on the returned item.
engine::KwicItem Item(const char* target, const QStringList& left, const QStringList& centre, const QStringList& right,
                      int position) {
    engine::KwicItem item;
    item.target = engine::KwicTarget::Get(QString::fromUtf8(target));
    item.left = Words(left);
    item.centre = Words(centre);
    item.right = Words(right);
    item.position = position;
    return item;
}

const engine::Encoding kUtf8 = engine::Encoding::Utf8();

TEST(LunetLauncherTest, HitsShareTheWordsThatAgreeAroundTheirCentres) {
    // Left contexts agree in their last two words, centres and right contexts in three.
    const engine::KwicItem a = Item("c", {"x", "猫", "が"}, {"東京"}, {"へ", "行く", "。"}, 100);
    engine::KwicItem b = Item("c", {"y", "猫", "が"}, {"東京"}, {"へ", "行き"}, 200);
    b.pivotOffset = 3;
    const auto spans = LunetLauncher::SharedSpans({&a, &b}, kUtf8);
    // The left side shares 猫が, 6 bytes, so the first span starts at 100 - 6 = 94. The sum for the
    // right side still counts 行く, and the checks take its 6 bytes off again: 100 + 6 + 3 = 109.
    // The second hit counts from 200 + 3 = 203, which gives 197 and 212.
    const long long before = 6, after = 6 + 3 + 6;  // 猫が, then 東京 へ 行く
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0], std::make_pair(100 - before, 100 + after - 6 + 0LL)) << "行く differs from 行き";
    EXPECT_EQ(spans[1], std::make_pair(203 - before, 203 + after - 6));
    // A single hit spans its whole left context, centre and right context.
    const auto whole = LunetLauncher::SharedSpans({&a}, kUtf8);
    EXPECT_EQ(whole[0], std::make_pair(100LL - 7, 100LL + 6 + 3 + 6 + 3));
    // After the definition's path come the number of spans and then a start and an end for each.
    EXPECT_EQ(LunetLauncher::Arguments("/c.def", spans), (QStringList{"/c.def", "2", "94", "109", "197", "212"}));
}

TEST(LunetLauncherTest, StartsTheEditorOnlyOnHitsOfOneKnownCorpus) {
    platform::ui::QueuedAnswers prompts(
        [](const platform::ui::PromptRequest& asked) { ADD_FAILURE() << asked.text.toStdString(); });
    // Launch is passed no encoding, and the offsets expected below hold for UTF-8 widths.
    const kwicoption::ScopedSetting encoding(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    engine::Corpus corpus;
    corpus.corpusName = QStringLiteral("c");
    corpus.definitionPath = QStringLiteral("/data/c.def");
    const auto find = [&](const QString& name) { return name == corpus.corpusName ? &corpus : nullptr; };
    const engine::KwicItem a = Item("c", {"猫"}, {"が"}, {}, 10);
    const engine::KwicItem other = Item("d", {"猫"}, {"が"}, {}, 10);

    prompts.AnswerMessage(QMessageBox::Ok);
    EXPECT_FALSE(LunetLauncher::Launch({&other}, find, nullptr));
    prompts.AnswerMessage(QMessageBox::Ok);
    // One hit of the known corpus does not carry the other: a mixed selection is refused too, with
    // its own message.
    EXPECT_FALSE(LunetLauncher::Launch({&a, &other}, find, nullptr));
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[0].text, "Selected record(s) do not match with current corpus.");
    EXPECT_EQ(prompts.Asked()[1].text, "Selection contains unmatched corpus.  Check current corpus setting.");

    test::Recorder lunet(QStringLiteral("lunet-stand-in"));
    ASSERT_TRUE(LunetLauncher::Launch({&a}, find, nullptr, QStringLiteral("lunet-stand-in")));
    // The started program runs on its own, so its arguments arrive some time after Launch has
    // returned. The span is 10 - 3 = 7 to 10 + 3 = 13.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lunet.Arguments().isEmpty(); }, 10000));
    EXPECT_EQ(lunet.Arguments(), (QStringList{"/data/c.def", "1", "7", "13"}));

    prompts.AnswerMessage(QMessageBox::Ok);
    EXPECT_FALSE(LunetLauncher::Launch({&a}, find, nullptr, QStringLiteral("no-such-editor")));
    EXPECT_TRUE(prompts.Asked().back().text.startsWith(QStringLiteral("Could not start Lunet process:\n")));
}

}  // namespace
}  // namespace zenko
