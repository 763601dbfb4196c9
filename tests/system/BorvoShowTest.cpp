// The tree editor's road across processes: Tavik, in this process, starts the real Borvo on a hit; the test drives
// Borvo's window from outside with the mouse, as a user would, and then Tavik's dependency search and the database's
// sequence rows show the tree exactly as it was saved.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "borvo/CDlgCommand.h"
#include "borvo/Commands.h"
#include "engine/link/DependencyDb.h"
#include "engine/model/Corpus.h"
#include "engine/model/KwicItem.h"
#include "kwicoption/AppSettings.h"
#include "platform/ui/QueuedAnswers.h"
#include "system/ForeignWindow.h"
#include "system/InProcessTavik.h"
#include "system/TavikCorpus.h"
#include "vetrix/tree/IDepArrow.h"
#include "vetrix/tree/LabelPlacement.h"
#include "widgets/CPropertyBox.h"
#include "widgets/CPropertyDlg.h"
#include "widgets/Ids.h"
#include "zenko/app/CChildFrame.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/conditions/CKwicSearchDependencyPane.h"
#include "zenko/conditions/CKwicSearchDlg.h"
#include "zenko/conditions/CKwicSearchDlgDependency.h"
#include "zenko/conditions/CKwicSearchPhrasePane.h"
#include "zenko/conditions/CRelBox.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/ids/CommandIds.h"
#include "zenko/ids/ControlIds.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/CZenkoView.h"

namespace system_test {
namespace {

// 今日は → 本を読む, 私の → 友達が → 本を読む; and a second sentence, so that the edited one is not the whole corpus.
constexpr char kCorpus[] =
    "* 0 3D\n今日\t名詞,副詞可能,*,*,*,*,今日,キョウ,キョー\nは\t助詞,係助詞,*,*,*,*,は,ハ,ワ\n"
    "* 1 2D\n私\t名詞,代名詞,一般,*,*,*,私,ワタシ,ワタシ\nの\t助詞,連体化,*,*,*,*,の,ノ,ノ\n"
    "* 2 3D\n友達\t名詞,一般,*,*,*,*,友達,トモダチ,トモダチ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
    "* 3 -1D\n本\t名詞,一般,*,*,*,*,本,ホン,ホン\nを\t助詞,格助詞,一般,*,*,*,を,ヲ,ヲ\n"
    "読む\t動詞,自立,*,*,五段・マ行,基本形,読む,ヨム,ヨム\nEOS\n"
    "* 0 1D\n猫\t名詞,一般,*,*,*,*,猫,ネコ,ネコ\nが\t助詞,格助詞,一般,*,*,*,が,ガ,ガ\n"
    "* 1 -1D\n鳴く\t動詞,自立,*,*,五段・カ行イ音便,基本形,鳴く,ナク,ナク\nEOS\n";

constexpr QRgb kWord = qRgb(255, 228, 181);
constexpr QRgb kFrame = qRgb(128, 128, 128);
constexpr QRgb kSelected = qRgb(255, 0, 0);

// A phrase box as the screen shows it: its frame and its words, in window pixels.
struct Box {
    QRect frame;
    std::vector<QRect> words;
    // The frame with its join button, which the arrows start from and end on.
    QRect WithButton() const { return frame.adjusted(0, 0, 17, 0); }
    QPoint JoinButton() const { return {frame.right() + 11, frame.bottom() - 6}; }
};

// The phrase boxes of the tree, left to right. The first row of word colour is one below the words' top lines, which
// no character reaches; along it the frames' borders and the words alternate.
std::vector<Box> Boxes(const QImage& image) {
    int row = -1;
    for (int y = 0; y < image.height() && row < 0; ++y)
        for (int x = 0; x < image.width() && row < 0; ++x)
            if (image.pixel(x, y) == kWord) row = y;
    std::vector<Box> boxes;
    if (row < 0) return boxes;
    int left = -1;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, row);
        if (pixel == kWord) {
            const int start = x;
            while (x + 1 < image.width() && image.pixel(x + 1, row) == kWord) ++x;
            if (left >= 0) boxes.back().words.emplace_back(QPoint(start - 1, row - 1), QPoint(x, row - 1));
        } else if (pixel == kFrame) {
            if (left < 0) {
                left = x;
                int top = row;
                int bottom = row;
                while (top > 0 && image.pixel(x, top - 1) == kFrame) --top;
                while (bottom + 1 < image.height() && image.pixel(x, bottom + 1) == kFrame) ++bottom;
                boxes.push_back({QRect(QPoint(x, top), QPoint(x, bottom)), {}});
            } else {
                boxes.back().frame.setRight(x);
                left = -1;
            }
        }
    }
    std::erase_if(boxes, [](const Box& box) { return box.words.empty(); });
    for (Box& box : boxes)
        for (QRect& word : box.words) word.setBottom(box.frame.bottom() - (word.top() - box.frame.top()));
    return boxes;
}

// An arc from one box to another, as the horizontal display draws it.
struct Arc {
    QPointF start, b1, b2, landing;

    static Arc Between(const Box& source, const Box& target) {
        const QRect from = source.WithButton();
        const QRect to = target.WithButton();
        Arc arc;
        const int middle = (from.left() + from.right() + 1) / 2;
        arc.start = QPointF(middle, from.top());
        arc.landing =
            to.left() < arc.start.x() ? QPointF(to.right() + 1 - 20, to.top()) : QPointF(to.left() + 8, to.top());
        const double dx = arc.landing.x() - arc.start.x();
        const double rise = std::abs(dx) * 0.2;
        arc.b1 = {arc.start.x() + dx * 0.05, arc.start.y() - rise};
        arc.b2 = {arc.start.x() + dx * 0.95, arc.landing.y() - rise};
        return arc;
    }
    QPoint At(double t) const {
        const double u = 1 - t;
        return (u * u * u * start + 3 * u * u * t * b1 + 3 * u * t * t * b2 + t * t * t * landing).toPoint();
    }
    // The four points as the editor keeps them, in whole pixels.
    std::array<QPoint, 4> Curve() const {
        const auto whole = [](QPointF p) { return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y())); };
        return {whole(start), whole(b1), whole(b2), whole(landing)};
    }
    // Just before the tip, where the end can be taken.
    QPoint End() const { return landing.toPoint() + QPoint(-3, 0); }
};

// The middle of the label area of arc `which`, placed off the other arcs' lines and off the boxes as the editor
// places it, for labels no wider than "D".
QPoint LabelOf(const std::vector<Arc>& arcs, std::size_t which, const std::vector<Box>& boxes) {
    std::vector<std::array<QPoint, 4>> curves;
    for (const Arc& arc : arcs) curves.push_back(arc.Curve());
    std::vector<QRect> rects;
    for (const Box& box : boxes) rects.push_back(box.WithButton());
    const QSize size = QSize(15, 15).expandedTo(vetrix::IDepArrow::LabelSize(QStringLiteral("D"), 1.0));
    return vetrix::PlaceArcLabels(curves, size, 1.0, rects)[which].center();
}

// Whether a pixel of this colour lies in the square of `radius` around the point.
bool Near(const QImage& image, QPoint at, QRgb colour, int radius = 5) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            if (image.rect().contains(x, y) && image.pixel(x, y) == colour) return true;
    return false;
}

constexpr QRgb kBackground = qRgb(245, 245, 220);

// The point of `area` farthest from anything drawn, and that distance in pixels (at most `reach`). An arrow takes a
// click within 4 pixels of its line before a later arrow's label area does, so where another arrow's line crosses
// a label area the label is chosen at this point.
std::pair<QPoint, int> FarthestFromDrawing(const QImage& image, const QRect& area, int reach = 8) {
    std::pair<QPoint, int> best{area.center(), -1};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            int nearest = reach * reach;
            for (int v = y - reach; v <= y + reach; ++v)
                for (int u = x - reach; u <= x + reach; ++u)
                    if (image.rect().contains(u, v) && image.pixel(u, v) != kBackground)
                        nearest = std::min(nearest, (u - x) * (u - x) + (v - y) * (v - y));
            if (nearest > best.second) best = {QPoint(x, y), nearest};
        }
    }
    best.second = static_cast<int>(std::sqrt(best.second));
    return best;
}

// Where Borvo's command bar stands in its window: the bar, as this process draws it with the same style, fonts and
// icons, is looked for in the picture. Its buttons are then at the same places relative to it.
class CommandBar {
public:
    CommandBar() : bar_(actions_, vetrix::TreeMode::Horizontal) {
        for (const int id : {borvo::kUndo, borvo::kRedo}) borvo::FindAction(&actions_, id)->setEnabled(false);
        bar_.resize(bar_.sizeHint());
        bar_.ensurePolished();
        picture_ = bar_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Finds the bar in the window's picture; false when no place matches closely.
    bool Locate(const QImage& window) {
        const int width = std::min(picture_.width(), Button(borvo::kClose).right() + 4);
        double best = 1.0;
        for (int top = 0; top + picture_.height() <= window.height(); ++top) {
            for (int left = 0; left <= 40 && left + width <= window.width(); ++left) {
                int compared = 0;
                int different = 0;
                for (int y = 0; y < picture_.height() && different * 10 <= compared + 40; y += 2)
                    for (int x = 0; x < width; x += 3, ++compared)
                        different += picture_.pixel(x, y) != window.pixel(left + x, top + y);
                const double share = double(different) / compared;
                if (share < best) {
                    best = share;
                    at_ = {left, top};
                }
            }
        }
        // Antialiased text may differ in a few pixels; anywhere else most of them differ.
        return best < 0.08;
    }
    QPoint Centre(int id) const { return at_ + Button(id).center(); }

private:
    QRect Button(int id) const {
        for (auto* button : bar_.findChildren<QToolButton*>())
            if (button->defaultAction() == borvo::FindAction(&actions_, id))
                return QRect(button->mapTo(&bar_, QPoint(0, 0)), button->size());
        return {};
    }

    // The bar takes its buttons' actions when it is made.
    struct Actions : QObject {
        Actions() { borvo::MakeActions(this); }
    };

    Actions actions_;
    borvo::CDlgCommand bar_;
    QImage picture_;
    QPoint at_;
};

std::string Rows(const std::vector<engine::DependencyRecord>& rows) {
    std::string text;
    for (const auto& row : rows)
        text += std::to_string(row.bid) + '>' + std::to_string(row.depid) + ':' + row.deprel + ' ';
    return text;
}

// Each word of a record as morph/phrase>head:label, boundary words included.
QString Words(const engine::KwicItem& item) {
    QStringList words;
    for (const engine::KwicPortion* portion : {&item.left, &item.centre, &item.right})
        for (const engine::KwicProperty& word : portion->Words())
            words << QStringLiteral("%1/%2>%3:%4")
                         .arg(word.GetValue(engine::Morph))
                         .arg(word.Phrase())
                         .arg(word.Head())
                         .arg(QChar::fromLatin1(word.Relation()));
    return words.join(u' ');
}

class BorvoShowTest : public testing::TestWithParam<const char*> {
protected:
    BorvoShowTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }

    ~BorvoShowTest() override {
        if (borvo_.Pid() > 0 && ::kill(borvo_.Pid(), 0) == 0) ::kill(borvo_.Pid(), SIGKILL);
    }

    zenko::CChildFrame* Start(const QString& definition) { return StartTavik(app_, definition, GetParam()); }

    // The dependency page: a phrase with `dependent` whose head phrase holds `head`, searched with F5.
    static int DependencySearch(zenko::CChildFrame* child, const QString& dependent, const QString& head) {
        child->View()->DeleteAll();
        child->SearchBar()->ShowPage(zenko::SearchPage::Dependency);
        auto& pane =
            static_cast<zenko::CKwicSearchDlgDependency*>(child->SearchBar()->GetPage(zenko::SearchPage::Dependency))
                ->Pane();
        EnterMorph(pane.Phrase(0)->GetBox(0), dependent);
        ChooseRelation(pane.Separator(1), zenko::ids::kRelationPlus);  // "+": a head phrase
        EXPECT_EQ(pane.PhraseCount(), 2);
        EnterMorph(pane.Phrase(1)->GetBox(0), head);
        Link(pane);
        EXPECT_EQ(pane.Condition().Links().size(), 1U);
        QSignalSpy ended(child, &zenko::CChildFrame::answerEnded);
        child->Action(zenko::ids::kBeginSearch)->trigger();
        EXPECT_TRUE(ended.wait(30000));
        return child->Document()->ItemCount();
    }
    static void EnterMorph(widgets::CPropertyBox* box, const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<widgets::CPropertyDlg*>(QApplication::activePopupWidget());
            ASSERT_TRUE(dialog);
            dialog->findChild<QLineEdit*>(widgets::IdName(widgets::ids::property_dialog::kText))->insert(text);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(box, Qt::LeftButton, {}, box->RowRect(engine::Morph).center());
    }
    static void ChooseRelation(zenko::CRelBox* separator, int command) {
        QTest::mouseClick(separator, Qt::LeftButton, {}, QPoint(10, 10));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QAction* action = menu->findChild<QAction*>(widgets::IdName(command));
        ASSERT_TRUE(action);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
    }
    // From the first phrase's background to the second's.
    static void Link(zenko::CKwicSearchDependencyPane& pane) {
        zenko::CKwicSearchPhrasePane* source = pane.Phrase(0);
        zenko::CKwicSearchPhrasePane* target = pane.Phrase(1);
        const QPoint start(source->width() / 2, source->height() - 6);
        const QPoint end = target->mapTo(&pane, QPoint(target->width() / 2, target->height() - 6));
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        QTest::mouseMove(&pane, (source->mapTo(&pane, start) + end) / 2);
        QTest::mouseMove(&pane, end);
        QTest::mouseRelease(&pane, Qt::LeftButton, {}, end);
    }

    // Waits until the editor's window shows what the test expects, and parks the pointer on the background, where
    // no word tip covers the boxes. What it showed last is kept with the screenshots when it never does.
    bool Shows(const std::function<bool(const QImage&)>& expected, const QString& name) const {
        if (QTest::qWaitFor([&] { return expected(borvo_.Grab()); }, 30000)) {
            Shot(name);
            return true;
        }
        Shot(name + QStringLiteral("-unexpected"));
        return false;
    }
    bool ShowsPhrases(std::size_t count, std::vector<Box>& boxes, const QString& name) const {
        return Shows([&](const QImage& image) { return (boxes = Boxes(image)).size() == count; }, name);
    }
    void Park() const { borvo_.Move({4, 4}); }

    void Shot(const QString& name) const {
        if (const QString folder = qEnvironmentVariable("TAVIK_SCREENSHOTS"); !folder.isEmpty())
            borvo_.Grab().save(QStringLiteral("%1/borvo-%2-%3.png").arg(folder, name, QString::fromLatin1(GetParam())));
    }

    QTemporaryDir home_;
    platform::ui::QueuedAnswers answers_;
    std::unique_ptr<zenko::CZenkoApp> app_;
    ForeignWindow borvo_;
};

TEST_P(BorvoShowTest, TreeEditedWithTheMouseIsFoundByADependencySearchAndStoredRowByRow) {
    QDir().mkpath(home_.filePath("corpus"));
    QFile source(home_.filePath("corpus/reading.cabocha"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(kCorpus);
    source.close();
    const TavikCorpus corpus(QStringLiteral("borvoshow"), home_.filePath("corpus"), home_.filePath("show.def"));
    QFile labels(home_.filePath("labels.txt"));
    ASSERT_TRUE(labels.open(QIODevice::WriteOnly));
    labels.write("D\nP\nO\n");
    labels.close();
    QFile definition(corpus.Definition());
    ASSERT_TRUE(definition.open(QIODevice::Append));
    definition.write("deplist=labels.txt\n");
    definition.close();
    zenko::CChildFrame* child = Start(corpus.Definition());
    ASSERT_TRUE(child);

    // Nothing but the edited tree has 私 depending on 本.
    EXPECT_EQ(DependencySearch(child, QStringLiteral("私"), QStringLiteral("本")), 0);
    ASSERT_TRUE(StringSearch(child, QStringLiteral("友達")));
    ASSERT_EQ(child->Document()->ItemCount(), 1);
    const int sentence = child->Document()->GetItem(0)->recordNumber;

    // Tools, Borvo on the hit: the editor starts as a process of its own.
    child->View()->selectAll();
    child->View()->Action(zenko::ids::kBorvo)->trigger();
    ASSERT_TRUE(borvo_.Find(QStringLiteral("Borvo"), 60000));
    std::vector<Box> boxes;
    ASSERT_TRUE(ShowsPhrases(4, boxes, QStringLiteral("start")));
    CommandBar bar;
    ASSERT_TRUE(bar.Locate(borvo_.Grab())) << "the command bar is not where the window shows it";

    // A click in the gap between を and 読む splits 本を読む; 本を depends on 読む.
    ASSERT_EQ(boxes[3].words.size(), 3U);
    borvo_.Click({(boxes[3].words[1].right() + boxes[3].words[2].left()) / 2, boxes[3].words[1].center().y()});
    Park();
    ASSERT_TRUE(ShowsPhrases(5, boxes, QStringLiteral("split")));

    // The "+" of 私の joins it with 友達が, on which it depends.
    borvo_.Click(boxes[1].JoinButton());
    Park();
    ASSERT_TRUE(ShowsPhrases(4, boxes, QStringLiteral("joined")));
    ASSERT_EQ(boxes[1].words.size(), 4U);

    // 今日は and 私の友達が both depend on 本を: the first's arrow is chosen on its line and its end dropped on 読む.
    const Arc arc = Arc::Between(boxes[0], boxes[2]);
    borvo_.Click(arc.At(0.2));
    ASSERT_TRUE(
        Shows([&](const QImage& image) { return Near(image, arc.At(0.2), kSelected, 2); }, QStringLiteral("chosen")));
    borvo_.Drag(arc.End(), boxes[3].frame.center());
    Park();
    const Arc moved = Arc::Between(boxes[0], boxes[3]);
    ASSERT_TRUE(Shows(
        [&](const QImage& image) {
            return Near(image, moved.End(), kSelected) && !Near(image, arc.End(), kSelected) &&
                   Boxes(image).size() == 4;
        },
        QStringLiteral("dragged")));

    // The label area of 本を's arrow, which has no label yet, opens the label menu; the second label is P. The
    // arrows stand in the tree's order: 今日は's, 私の友達が's, 読む's and 本を's.
    // The final box, which has no words to be found by, stands 10 pixels after the last button.
    std::vector<Box> all = boxes;
    all.push_back({QRect(boxes[3].WithButton().right() + 11, boxes[3].frame.top(), 20, 20), {}});
    const std::vector<Arc> arcs{moved, Arc::Between(all[1], all[2]), Arc::Between(all[3], all[4]),
                                Arc::Between(all[2], all[3])};
    const QPoint label = LabelOf(arcs, 3, all);
    const QRect labelArea(label - QPoint(8, 8), QSize(17, 17));
    const QImage before = borvo_.Grab();
    const QImage unlabelled = before.copy(labelArea);
    const auto [free, clearance] = FarthestFromDrawing(before, QRect(label - QPoint(4, 4), QSize(9, 9)));
    ASSERT_GE(clearance, 6) << "the label area lies on a line";
    borvo_.Click(free);
    borvo_.Keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    Park();
    ASSERT_TRUE(
        Shows([&](const QImage& image) { return image.copy(labelArea) != unlabelled; }, QStringLiteral("labelled")));

    // A join of 本を with 読む, undone with the Undo button.
    borvo_.Click(boxes[2].JoinButton());
    Park();
    ASSERT_TRUE(ShowsPhrases(3, boxes, QStringLiteral("joined-again")));
    borvo_.Click(bar.Centre(borvo::kUndo));
    Park();
    ASSERT_TRUE(ShowsPhrases(4, boxes, QStringLiteral("undone")));

    // Save, then Close: once saved the editor closes without a question.
    borvo_.Click(bar.Centre(borvo::kSave));
    borvo_.Click(bar.Centre(borvo::kClose));
    ASSERT_TRUE(borvo_.Ended(30000)) << "the editor closes once the tree is stored";

    engine::DependencyDb db({"localhost", test::DatabaseAccount().user, test::DatabaseAccount().password},
                            corpus.Name().toStdString());
    std::vector<engine::DependencyRecord> rows;
    db.QueryDependencies(sentence, rows);
    EXPECT_EQ(Rows(rows), "0>0: 1>4:D 1>4:D 2>3:D 2>3:D 2>3:D 2>3:D 3>4:P 3>4:P 4>0:D 0>0: ");

    zenko::CChildFrame* next = app_->MainFrame()->NewWorksheet();
    engine::Corpus opened;
    ASSERT_TRUE(opened.ReadDefinition(corpus.Definition()));
    next->SearchBar()->ClearCorpora();
    next->SearchBar()->AddCorpus(opened);
    ASSERT_EQ(DependencySearch(next, QStringLiteral("私"), QStringLiteral("本")), 1);
    EXPECT_EQ(Words(*next->Document()->GetItem(0)),
              QStringLiteral("BOS/0>0:  今日/1>4:D は/1>4:D 私/2>3:D の/2>3:D 友達/2>3:D が/2>3:D 本/3>4:P "
                             "を/3>4:P 読む/4>0:D EOS/0>0: "));
    EXPECT_EQ(answers_.Unused(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Encodings, BorvoShowTest, testing::Values("UTF-8", "Shift_JIS", "EUC_JP"),
                         [](const auto& encoding) {
                             const std::string name = encoding.param;
                             return name == "UTF-8" ? "Utf8" : name == "Shift_JIS" ? "ShiftJis" : "EucJp";
                         });

}  // namespace
}  // namespace system_test
