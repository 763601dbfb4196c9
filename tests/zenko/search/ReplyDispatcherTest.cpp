#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zenko/search/ReplyDispatcher.h"

namespace zenko {
namespace {

using Answer = ReplyDispatcher::Answer;

Answer SearchOf(const QString& corpus) {
    Answer answer{reply::AnswerKind::Search, engine::Corpus(), engine::Encoding::Utf8()};
    answer.corpus.corpusName = corpus;
    return answer;
}

ReplyBatch Parse(ReplyDispatcher& dispatcher, const std::vector<std::string>& lines) {
    std::vector<std::string_view> views(lines.begin(), lines.end());
    return dispatcher.Parse(views);
}

// A record of one sentence "猫だ" in source 7 with the hit on 猫.
std::string Record(int record, const std::string& bib) {
    const std::string word = R"(("猫" "ネコ" "ネコ" "猫" "名詞" "" "" 16 1 0 2D))";
    return "R (" + std::to_string(record) + " \"c\" " + std::to_string(record * 10) + " () (" + word + ") () \"" + bib +
           "\" )";
}

TEST(ReplyDispatcher, LinesBelongToTheCorpusBeingAnsweredInOrder) {
    ReplyDispatcher dispatcher;
    Answer first = SearchOf("one");
    first.corpus.names[17] = "abc";
    dispatcher.Expect(first);
    dispatcher.Expect(SearchOf("two"));
    const ReplyBatch batch = Parse(dispatcher, {"y ", "P (100 20)", "N (2 2)", Record(1, "17"), Record(2, "x"), "E ",
                                                "J (17 \"other\")", Record(3, "17"), "E ", Record(4, "17")});
    ASSERT_EQ(batch.size(), 6u);
    EXPECT_EQ(std::get<reply::CorpusSize>(batch[0]).nc, 100);
    EXPECT_EQ(std::get<reply::HitCount>(batch[1]).hits, 2);
    const auto& items = std::get<reply::Items>(batch[2]);
    ASSERT_EQ(items.items.size(), 2u);
    EXPECT_EQ(items.items[0]->bib, "abc");
    EXPECT_EQ(items.items[1]->bib, "x");
    EXPECT_EQ(items.lastRecordNumber, 2);
    // Only the last answer's end says that nothing more is awaited, though both are read in one batch.
    EXPECT_FALSE(std::get<reply::End>(batch[3]).last);
    // The second corpus's name table, not the first's, names the record of the second answer.
    EXPECT_EQ(std::get<reply::Items>(batch[4]).items[0]->bib, "other");
    EXPECT_TRUE(std::get<reply::End>(batch[5]).last);
    // The record after the last expected answer is dropped.
    EXPECT_FALSE(dispatcher.Waiting());
}

TEST(ReplyDispatcher, ClearedAnswersDropTheirLines) {
    ReplyDispatcher dispatcher;
    dispatcher.Expect(SearchOf("one"));
    dispatcher.Clear();
    EXPECT_TRUE(Parse(dispatcher, {Record(1, "0"), "E "}).empty());
}

TEST(ReplyDispatcher, ErrorsAndBadLinesBecomeMessagesAndTheAnswerStillEnds) {
    ReplyDispatcher dispatcher;
    dispatcher.Expect(SearchOf("one"));
    const ReplyBatch batch =
        Parse(dispatcher, {"n No such corpus", "P (12", "I (", "R (5 \"c\" 0 () ((\"猫\"", "C", "", "E "});
    ASSERT_EQ(batch.size(), 5u);
    EXPECT_EQ(std::get<reply::Message>(batch[0]).text, "コマンド実行エラー：\n\n  n No such corpus");
    EXPECT_TRUE(std::get<reply::Message>(batch[1]).text.startsWith("構文エラー: "));
    EXPECT_TRUE(std::get<reply::Message>(batch[1]).text.contains("コマンド: P, 位置: "));
    // The malformed I line is dropped silently; the record read so far is still kept after its box.
    EXPECT_TRUE(std::get<reply::Message>(batch[2]).text.contains("コマンド: R"));
    EXPECT_EQ(std::get<reply::Items>(batch[3]).items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<reply::End>(batch[4]));
}

TEST(ReplyDispatcher, ContextTextsComeThrough) {
    ReplyDispatcher dispatcher;
    Answer context = SearchOf("one");
    context.kind = reply::AnswerKind::Context;
    dispatcher.Expect(context);
    const ReplyBatch batch = Parse(dispatcher, {"y ", R"(C ("前" "猫" "が" "いる" "後"))", "E "});
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(std::get<reply::Context>(batch[0]).texts[1], "猫");
    EXPECT_EQ(std::get<reply::End>(batch[1]).kind, reply::AnswerKind::Context);
}

}  // namespace
}  // namespace zenko

namespace zenko {
namespace {

// The word structure line goes on as it came, in the engine's bytes, and the bare E ends its answer.
TEST(ReplyDispatcher, AWordStructureLineIsPassedOnWhole) {
    ReplyDispatcher dispatcher;
    dispatcher.Expect({reply::AnswerKind::WordStructure, engine::Corpus(), engine::Encoding("Shift_JIS")});
    const std::string line = "T ((\"\x97\xbf\x97\x9d\" \"\" \"\" \"\" \"\" \"\" \"\") )";
    const ReplyBatch batch = Parse(dispatcher, {"y ", line, "E "});
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(std::get<reply::WordStructure>(batch[0]).line, line);
    EXPECT_EQ(std::get<reply::End>(batch[1]).kind, reply::AnswerKind::WordStructure);
}

}  // namespace
}  // namespace zenko
