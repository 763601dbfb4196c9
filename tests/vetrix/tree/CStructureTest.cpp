#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

#include "TreeRecords.h"
#include "kwicoption/CFontManager.h"
#include "platform/Positions.h"
#include "platform/ui/QueuedAnswers.h"
#include "vetrix/tree/CBaseFormView.h"
#include "vetrix/tree/CDepArrow_Arc.h"

namespace vetrix {
namespace {

using testing::Chain;
using testing::Record;
using Spans = std::vector<std::pair<int, int>>;

Spans Of(const CStructure& tree) {
    Spans spans;
    for (const Dependency& arrow : tree.Document().Model().Arrows()) spans.emplace_back(arrow.source, arrow.target);
    std::sort(spans.begin(), spans.end());
    return spans;
}

// The real view on the screen, driven with mouse events as a user would.
class CStructureTest : public ::testing::Test {
protected:
    CStructureTest() : view(engine::Encoding::Utf8()), tree(view.Structure()) {
        view.resize(900, 500);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        tree.Document().Labels().SetDependencyTypes("D\nO\n*X\nA\n");
        view.LoadStructure(Chain());
    }

    QPoint Centre(int box) const { return tree.Layout().At(box).frame.center(); }

    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(&tree, Qt::LeftButton, {}, from);
        QTest::mouseMove(&tree, (from + to) / 2);
        QTest::mouseMove(&tree, to);
        QTest::mouseRelease(&tree, Qt::LeftButton, {}, to);
    }

    platform::ui::QueuedAnswers answers{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
    CBaseFormView view;
    CStructure& tree;
};

// The landing point of an arc, where its drag handle is.
QPoint Landing(const CStructure& tree, int arrow) {
    const auto* arc = dynamic_cast<const CDepArrow_Arc*>(tree.Arrow(arrow));
    return arc ? arc->Curve()[3] + QPoint(-3, 0) : QPoint();
}

TEST_F(CStructureTest, DraggingAnArrowsEndToABoxGivesItThatHead) {
    ASSERT_EQ(Of(tree), (Spans{{1, 2}, {2, 3}, {3, 4}, {4, 5}}));
    Drag(Landing(tree, 0), Centre(3));
    EXPECT_EQ(Of(tree), (Spans{{1, 4}, {2, 3}, {3, 4}, {4, 5}}));
    EXPECT_TRUE(tree.Document().IsModified());

    // Onto its own source, or beside every box: it snaps back and nothing is recorded.
    const int snapshots = tree.Document().History().Count();
    Drag(Landing(tree, 0), Centre(0));
    Drag(Landing(tree, 0), QPoint(5, 5));
    EXPECT_EQ(Of(tree), (Spans{{1, 4}, {2, 3}, {3, 4}, {4, 5}}));
    EXPECT_EQ(tree.Document().History().Count(), snapshots);
}

// Three arrows into one head run together near their end. A click there, on the line of the middle one, takes
// that one, and its end then drags it.
TEST_F(CStructureTest, AClickWhereArrowsRunTogetherTakesTheOneUnderThePointer) {
    tree.Document().ClearHistory();
    view.LoadStructure(Record({{"遠い", 1, 4, 'D'}, {"近い", 2, 4, 'D'}, {"隣", 3, 4, 'D'}, {"家", 4, 0}}));
    const auto* middle = dynamic_cast<const CDepArrow_Arc*>(tree.Arrow(1));
    ASSERT_TRUE(middle);
    const auto c = middle->Curve();
    const double t = 0.9;
    const double u = 1 - t;
    const QPoint onMiddle = (QPointF(c[0]) * (u * u * u) + QPointF(c[1]) * (3 * u * u * t) +
                             QPointF(c[2]) * (3 * u * t * t) + QPointF(c[3]) * (t * t * t))
                                .toPoint();
    ASSERT_NE(tree.Arrow(0)->HitTest(onMiddle), IDepArrow::Nothing) << "the lines run together here";
    QTest::mouseClick(&tree, Qt::LeftButton, {}, onMiddle);
    EXPECT_EQ(tree.CurrentArrow(), 1);
    Drag(Landing(tree, 1), Centre(0));
    EXPECT_EQ(Of(tree), (Spans{{1, 4}, {2, 1}, {3, 4}, {4, 5}}));
}

TEST_F(CStructureTest, ClickInAGapSplitsAndThePlusJoins) {
    view.LoadStructure(Record({{"日本", 1, 2}, {"の", 1, 2}, {"山", 2, 0}}));
    const QRect first = tree.Layout().Boxes()[0].frame;
    const QRect word = tree.Layout().Boxes()[0].words[0].translated(first.topLeft());
    const QPoint gap(word.right() + 3, word.center().y());
    QTest::mouseClick(&tree, Qt::LeftButton, {}, word.center());  // on a word: no split
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 2);
    QTest::mouseClick(&tree, Qt::LeftButton, {}, gap);
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 3);
    EXPECT_EQ(Of(tree), (Spans{{1, 2}, {2, 3}, {3, 4}}));

    EXPECT_TRUE(tree.JoinButton(1)->isVisible());
    EXPECT_FALSE(tree.JoinButton(3)->isVisible());
    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 2);

    // Phrases with no arrow between them are joined only when the user says so.
    view.LoadStructure(Record({{"a", 1, 3}, {"b", 2, 3}, {"c", 3, 0}}));
    answers.AnswerMessage(QMessageBox::No);
    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 3);
    answers.AnswerMessage(QMessageBox::Yes);
    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 2);
    EXPECT_EQ(answers.Unused(), 0U);
}

// Each arrow's label, as painted, beside the labels that its phrase's words store and save.
std::vector<std::pair<char, std::string>> ShownAndStored(const CStructure& tree) {
    std::vector<std::pair<char, std::string>> labels;
    const StructureModel& model = tree.Document().Model();
    for (const Dependency& arrow : model.Arrows()) {
        std::string stored;
        for (const auto& word : model.Numbered(arrow.source)) {
            stored += word.Relation();
        }
        labels.emplace_back(arrow.label, stored);
    }
    return labels;
}

TEST_F(CStructureTest, EveryArrowShowsTheLabelThatItsWordsStoreAfterLoadSplitJoinAndUndo) {
    using Labels = std::vector<std::pair<char, std::string>>;
    // The root phrase's words store "O", as a corpus may.
    tree.Document().ClearHistory();
    view.LoadStructure(Record({{"日本", 1, 2, 'D'}, {"の", 1, 2, 'D'}, {"山", 2, 0, 'O'}}));
    const Labels loaded{{'D', "DD"}, {'O', "O"}};
    EXPECT_EQ(ShownAndStored(tree), loaded);

    const QRect first = tree.Layout().Boxes()[0].frame;
    const QRect word = tree.Layout().Boxes()[0].words[0].translated(first.topLeft());
    QTest::mouseClick(&tree, Qt::LeftButton, {}, QPoint(word.right() + 3, word.center().y()));
    ASSERT_EQ(tree.Document().Model().PhraseCount(), 3);
    EXPECT_EQ(ShownAndStored(tree), (Labels{{'D', "D"}, {'O', "O"}, {' ', " "}}));

    // Joined again, the phrase keeps the second half's arrow, and its words that arrow's label.
    QTest::mouseClick(tree.JoinButton(1), Qt::LeftButton);
    EXPECT_EQ(ShownAndStored(tree), (Labels{{'D', "DD"}, {'O', "O"}}));

    while (tree.Document().History().CanUndo()) tree.Undo();
    EXPECT_EQ(ShownAndStored(tree), loaded);
}

TEST_F(CStructureTest, LabelMenuOffersTheListAndSetsTheChosenLabel) {
    const auto* arc = dynamic_cast<const CDepArrow_Arc*>(tree.Arrow(1));
    ASSERT_TRUE(arc);
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) offered << action->text();
        menu->findChild<QAction*>(QStringLiteral("label-3"))->trigger();
        menu->close();
    });
    QTest::mouseClick(&tree, Qt::LeftButton, {}, arc->LabelRect().center());
    EXPECT_EQ(offered, (QStringList{"D", "O", "A"}));
    EXPECT_EQ(tree.Document().Model().Arrows()[1].label, 'A');

    tree.Undo();
    EXPECT_EQ(tree.Document().Model().Arrows()[1].label, 'D');
    tree.Redo();
    EXPECT_EQ(tree.Document().Model().Arrows()[1].label, 'A');
}

// Five arcs into one head and arcs over them: a click on each label, as painted, opens the menu for that arc.
TEST_F(CStructureTest, EachLabelOfACrowdedRowOpensTheMenuOfItsOwnArc) {
    tree.Document().ClearHistory();
    view.resize(1400, 500);
    view.LoadStructure(Record({{"私は", 1, 6, 'D'},
                               {"毎朝", 2, 6, 'O'},
                               {"家族の", 3, 4, 'D'},
                               {"ために", 4, 6, 'D'},
                               {"味噌汁を", 5, 6, 'O'},
                               {"作る", 6, 9, 'D'},
                               {"そして", 7, 9, 'D'},
                               {"食べる", 8, 9, 'O'},
                               {"。", 9, 0}}));
    static_cast<void>(tree.grab());  // painting gives every label its area
    const auto arrows = tree.Document().Model().Arrows();
    for (int i = 0; i < platform::IntSize(arrows); ++i) {
        const auto* arc = dynamic_cast<const CDepArrow_Arc*>(tree.Arrow(i));
        ASSERT_TRUE(arc);
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            menu->findChild<QAction*>(QStringLiteral("label-3"))->trigger();
            menu->close();
        });
        QTest::mouseClick(&tree, Qt::LeftButton, {}, arc->LabelRect().center());
        QTest::mouseClick(&tree, Qt::LeftButton, {}, QPoint(3, 3));  // and away, to select nothing
        for (std::size_t j = 0; j < arrows.size(); ++j) {
            EXPECT_EQ(tree.Document().Model().Arrows()[j].label, std::cmp_less_equal(j, i) ? 'A' : arrows[j].label)
                << i << " " << j;
        }
    }
}

TEST_F(CStructureTest, RightClickBesideEveryArrowAsksTheHostForItsMenu) {
    QPoint asked;
    QObject::connect(&tree, &CStructure::contextMenuRequested, [&](QPoint global) { asked = global; });
    QTest::mouseClick(&tree, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(asked, tree.mapToGlobal(QPoint(3, 3)));
}

TEST_F(CStructureTest, ZoomStopsAtATenthAndAutoFitLeavesAStep) {
    for (int i = 0; i < 15; ++i) view.ZoomOut();
    EXPECT_DOUBLE_EQ(tree.Zoom(), 0.1);
    view.SetZoom(1.0);
    view.ZoomIn();
    EXPECT_DOUBLE_EQ(tree.Zoom(), 1.1);
    EXPECT_DOUBLE_EQ(FitZoom({125, 1000}, {100, 100}, 1), 1.1);
    EXPECT_DOUBLE_EQ(FitZoom({55, 1000}, {100, 100}, 1), 0.4);
    EXPECT_DOUBLE_EQ(FitZoom({5, 1000}, {100, 100}, 1), 0.01);
    EXPECT_DOUBLE_EQ(FitZoom({5, 1000}, {0, 0}, 0.7), 0.7);
}

TEST_F(CStructureTest, BothModesDrawCrossingsInOrangeAndCopyAsPictures) {
    view.LoadStructure(Record({{"日本語の", 1, 3, 'D'}, {"長い", 2, 4, 'D'}, {"文を", 3, 4, 'O'}, {"読む", 4, 0}}));
    for (const TreeMode mode : {TreeMode::Horizontal, TreeMode::Diagonal}) {
        tree.SetDisplayMode(mode);
        EXPECT_TRUE(tree.CheckCrossing());
        const QImage picture = tree.Picture();
        bool orange = false;
        for (int y = 0; y < picture.height() && !orange; ++y) {
            for (int x = 0; x < picture.width() && !orange; ++x)
                orange = picture.pixelColor(x, y) == QColor(255, 140, 0);
        }
        EXPECT_TRUE(orange) << static_cast<int>(mode);
        if (const QByteArray dir = qgetenv("TREE_SHOTS"); !dir.isEmpty()) {
            view.grab().save(QString::fromUtf8(dir) + QStringLiteral("/tree-%1.png").arg(static_cast<int>(mode)));
        }
    }
    tree.CopyToClipboard();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->data("image/svg+xml").contains("<svg"));
    EXPECT_TRUE(copied->hasImage());
}

// Every phrase number is painted whole where its box is: inside the window with a margin, clear of every box and of
// every join button (which would hide it), in both modes and at several zooms, with numbers of one to three digits. The
// control draws with the font table's fallback font, the programs with its built-in fonts.
TEST_F(CStructureTest, EveryPhraseNumberIsPaintedWholeAndClearOfBoxesAndButtons) {
    std::vector<testing::W> words;
    for (int phrase = 1; phrase <= 120; ++phrase) words.push_back({"語", phrase, phrase + 1, 'D'});
    words.back().head = 0;
    kwicoption::CFontManager& fonts = kwicoption::GetFontManager();
    const QString names[] = {QStringLiteral("KwicColumnPrimary"), QStringLiteral("SmallAlphaNumeric")};
    std::vector<kwicoption::FontRecord> saved;
    for (const QString& name : names) saved.push_back(fonts.GetFont(name));
    for (const bool builtin : {false, true}) {
        if (builtin) fonts.CreateDefaultFonts();
        CBaseFormView fonted(engine::Encoding::Utf8());
        fonted.resize(900, 500);
        fonted.show();
        CStructure& drawn = fonted.Structure();
        fonted.LoadStructure(Record(words));
        for (const TreeMode mode : {TreeMode::Horizontal, TreeMode::Diagonal}) {
            for (double zoom : {0.5, 1.0, 2.0}) {
                drawn.SetDisplayMode(mode);
                drawn.SetZoom(zoom);
                const auto& boxes = drawn.Layout().Boxes();
                const QRect inside = drawn.rect().adjusted(2, 2, -2, -2);
                for (std::size_t k = 0; k < boxes.size(); ++k) {
                    const QRect number = drawn.NumberRect(platform::ToInt(k));
                    const auto where = [&] {
                        return ::testing::Message()
                               << builtin << " " << static_cast<int>(mode) << " " << zoom << " " << k + 1;
                    };
                    ASSERT_TRUE(inside.contains(number)) << where();
                    // Above the left corner of a staircase's box, left of the top of a row's.
                    const QRect frame = boxes[k].frame;
                    if (mode == TreeMode::Diagonal) {
                        ASSERT_EQ(number.left(), frame.left()) << where();
                        ASSERT_LT(number.bottom(), frame.top()) << where();
                    } else {
                        ASSERT_LT(number.right(), frame.left()) << where();
                        ASSERT_EQ(number.top(), frame.top()) << where();
                    }
                    for (std::size_t j = 0; j < boxes.size(); ++j) {
                        ASSERT_FALSE(number.intersects(boxes[j].frame)) << where();
                        const QPushButton* join =
                            j + 1 < boxes.size() - 1 ? drawn.JoinButton(platform::ToInt(j) + 1) : nullptr;
                        if (join && join->isVisible()) {
                            ASSERT_FALSE(number.intersects(join->geometry())) << where() << " button " << j + 1;
                        }
                    }
                }
            }
        }
    }
    for (std::size_t i = 0; i < saved.size(); ++i) fonts.GetFont(names[i]) = saved[i];
}

TEST_F(CStructureTest, DamagedRecordIsReportedAndGivesTheFinalBoxAlone) {
    answers.AnswerMessage(QMessageBox::Ok);
    view.LoadStructure("not a record");
    ASSERT_EQ(answers.Asked().size(), 1U);
    EXPECT_TRUE(answers.Asked()[0].text.startsWith(QStringLiteral("構文エラー: ")));
    EXPECT_EQ(tree.Layout().Boxes().size(), 1U);
}

// Trees that real corpora carry, and a sentence of a thousand words, in both modes: each is drawn with a box per
// phrase and the final box, its arrows inside the window, and a picture of it fits in memory.
TEST_F(CStructureTest, FaultyAndVeryLongTreesAreDrawnInBothModes) {
    std::vector<testing::W> long_;
    for (int phrase = 1; phrase <= 1000; ++phrase) long_.push_back({"語", phrase, phrase == 1000 ? 0 : 1000, 'D'});
    const std::vector<std::pair<const char*, std::vector<testing::W>>> cases = {
        {"two roots", {{"a", 1, 0}, {"b", 2, 0}, {"c", 3, 2}}},
        {"head that does not exist", {{"a", 1, 9}, {"b", 2, 0}}},
        {"depends on itself", {{"a", 1, 1}, {"b", 2, 0}}},
        {"cycle", {{"a", 1, 2}, {"b", 2, 1}, {"c", 3, 0}}},
        {"numbers out of order", {{"a", 5, 7}, {"b", 7, 9}, {"c", 9, 0}}},
        {"a thousand words", long_},
    };
    for (const auto& [name, words] : cases) {
        view.LoadStructure(Record(words));
        const int phrases = tree.Document().Model().PhraseCount();
        for (const TreeMode mode : {TreeMode::Horizontal, TreeMode::Diagonal}) {
            tree.SetDisplayMode(mode);
            view.ResetScroll();
            ASSERT_EQ(platform::IntSize(tree.Layout().Boxes()), phrases + 1) << name;
            for (int i = 0; i < platform::IntSize(tree.Document().Model().Arrows()); ++i) {
                if (const IDepArrow* arrow = tree.Arrow(i)) {
                    EXPECT_TRUE(tree.rect().contains(arrow->EndPoint())) << name << " " << i;
                }
            }
            const QImage picture = tree.Picture();
            ASSERT_FALSE(picture.isNull()) << name << " " << static_cast<int>(mode);
            EXPECT_LE(qint64(picture.width()) * picture.height(), CStructure::kMaxPicturePixels) << name;
            // The picture shows the tree: word boxes are in it, also when it had to be scaled down.
            bool drawn = false;
            for (int y = 0; y < picture.height() && !drawn; ++y)
                for (int x = 0; x < picture.width() && !drawn; ++x) drawn = picture.pixel(x, y) == qRgb(255, 228, 181);
            EXPECT_TRUE(drawn) << name << " " << static_cast<int>(mode);
        }
    }
    EXPECT_EQ(tree.Document().Model().PhraseCount(), 1000);
}

// A long sentence in a row: the window is as tall as its arcs need, so the row is in view when it opens, and the
// label of an arc over the whole row is not cut off at the top.
TEST_F(CStructureTest, HorizontalRowOfALongSentenceOpensInViewWithEveryArcInside) {
    std::vector<testing::W> words;
    for (int phrase = 1; phrase <= 80; ++phrase) words.push_back({"長い単語", phrase, phrase + 1, 'D'});
    words.back().head = 0;
    tree.SetDisplayMode(TreeMode::Horizontal);
    view.LoadStructure(Record(words));
    view.ResetScroll();
    ASSERT_GT(tree.width(), 4 * view.viewport()->width());
    const auto firstBoxInView = [&] {
        const QRect first = tree.Layout().Boxes().front().frame.translated(tree.pos());
        return view.viewport()->rect().contains(first);
    };
    EXPECT_TRUE(firstBoxInView());

    // An arc over the whole row makes the window taller than the view; the row still opens in view.
    words.front().head = 80;
    view.LoadStructure(Record(words));
    view.ResetScroll();
    ASSERT_GT(tree.height(), view.viewport()->height());
    EXPECT_TRUE(firstBoxInView());
    int top = tree.height();
    for (int i = 0; i < platform::IntSize(tree.Document().Model().Arrows()); ++i) {
        if (const IDepArrow* arrow = tree.Arrow(i)) top = std::min(top, arrow->Bounds().top());
    }
    EXPECT_GE(top, 0);
    EXPECT_LT(top, 100);
}

}  // namespace
}  // namespace vetrix
