#include "vetrix/tree/CStructure.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <utility>

#include "engine/model/AttributeNames.h"
#include "platform/Positions.h"
#include "platform/ui/Prompt.h"
#include "vetrix/tree/ArrowPick.h"
#include "vetrix/tree/CDepArrow.h"
#include "vetrix/tree/CDepArrow_Arc.h"
#include "vetrix/tree/LabelPlacement.h"
#include "vetrix/tree/TreePainter.h"
#include "widgets/RecordFont.h"

namespace vetrix {
namespace {

QString SyntaxError(const engine::ListFormatException& error, const QString& input) {
    return QStringLiteral("構文エラー: %1\nコマンド: R, 位置: %2\n\n%3")
        .arg(error.Message())
        .arg(error.Position())
        .arg(input);
}

}  // namespace

CStructure::CStructure(engine::Encoding encoding, QWidget* parent)
    : QWidget(parent),
      document_(std::move(encoding)),
      wordFont_(widgets::MakeNamedFont(QStringLiteral("KwicColumnPrimary"))),
      numberFont_(widgets::MakeNamedFont(QStringLiteral("SmallAlphaNumeric"))) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    document_.SetHistoryListener([this] { emit historyChanged(); });
    resize(500, 500);
    RecalcLayout();
}

CStructure::~CStructure() = default;

void CStructure::Load(std::string_view record) {
    current_ = dragged_ = dropBox_ = -1;
    mouse_ = Mouse::None;
    if (const auto error = document_.Load(record)) {
        const QString input = document_.GetEncoding().Decode(record);
        platform::ui::Prompt::Message(QMessageBox::Warning, SyntaxError(*error, input),
                                      QMessageBox::Ok | QMessageBox::Cancel, this);
    }
    RecalcLayout();
}

void CStructure::Undo() {
    if (!document_.Undo()) return;
    current_ = dragged_ = -1;
    RecalcLayout();
}

void CStructure::Redo() {
    if (!document_.Redo()) return;
    current_ = dragged_ = -1;
    RecalcLayout();
}

void CStructure::SetDisplayMode(TreeMode mode) {
    mode_ = mode;
    current_ = dragged_ = -1;
    RecalcLayout();
}

void CStructure::SetZoom(double zoom) {
    zoom_ = zoom;
    QFont number = widgets::MakeNamedFont(QStringLiteral("SmallAlphaNumeric"));
    number.setPixelSize(std::max(1, Zoomed(QFontMetrics(number).height(), zoom)));
    numberFont_ = number;
    RecalcLayout();
}

bool CStructure::CheckCrossing() {
    update();
    return document_.Model().HasCrossing();
}

QSize CStructure::NeededSize() const {
    const QRect extent = layout_.Extent();
    int height = extent.bottom() + Zoomed(20, zoom_);
    // The row stands 100 pixels above the bottom, and the arcs that it has rise above it: a long sentence of short
    // arcs needs no more room than a short one.
    if (mode_ == TreeMode::Horizontal) height = 100 + arcRise_ + Zoomed(20, zoom_);
    return {extent.right() + Zoomed(30, zoom_), height};
}

void CStructure::SetViewportSize(QSize size) {
    viewport_ = size;
    RecalcLayout();
}

void CStructure::RecalcLayout() {
    const QFontMetrics metrics(wordFont_);
    std::vector<std::vector<int>> widths;
    for (const StructureModel::Phrase& phrase : document_.Model().Phrases()) {
        auto& row = widths.emplace_back();
        for (const engine::KwicProperty& word : phrase) {
            row.push_back(metrics.horizontalAdvance(word.GetValue(engine::Morph)) + 8);
        }
    }
    widths.emplace_back();  // the final box
    layout_ = TreeLayout::Compute(widths, metrics.height() + 4, zoom_, mode_,
                                  TreePainter::NumberSize(numberFont_, widths.size()));
    MakeArrows();
    arcRise_ = ArcRise();
    const QSize size = NeededSize().expandedTo(viewport_);
    if (size != this->size()) resize(size);
    layout_.AlignToBottom(height());
    MakeArrows();
    PlaceJoinButtons();
    update();
}

// How far the arrows reach above the top of the row, labels included.
int CStructure::ArcRise() const {
    if (layout_.Boxes().empty()) return 0;
    const int row = layout_.Boxes().front().frame.top();
    int rise = 0;
    for (const auto& arrow : arrows_) {
        if (arrow) rise = std::max(rise, row - arrow->Bounds().top());
    }
    return rise;
}

void CStructure::MakeArrows() {
    arrows_.clear();
    const int count = platform::IntSize(layout_.Boxes());
    for (const Dependency& dependency : document_.Model().Arrows()) {
        std::unique_ptr<IDepArrow> arrow;
        const bool placed = dependency.source >= 1 && dependency.source <= count && dependency.target >= 1 &&
                            dependency.target <= count;
        if (placed) {
            if (mode_ == TreeMode::Diagonal) {
                arrow = std::make_unique<CDepArrow>();
            } else {
                arrow = std::make_unique<CDepArrow_Arc>();
            }
            arrow->SetSourceRect(layout_.At(dependency.source - 1).Rect());
            arrow->SetTargetRect(layout_.At(dependency.target - 1).Rect());
        }
        arrows_.push_back(std::move(arrow));
    }
    if (mode_ == TreeMode::Horizontal) PlaceLabels();
}

void CStructure::PlaceLabels() {
    std::vector<CDepArrow_Arc*> arcs;
    std::vector<std::array<QPoint, 4>> curves;
    for (const auto& arrow : arrows_) {
        if (auto* arc = dynamic_cast<CDepArrow_Arc*>(arrow.get())) {
            arcs.push_back(arc);
            curves.push_back(arc->Curve());
        }
    }
    // Every label gets the room of the widest: a blank one too, since a click there opens the label menu.
    QSize size(Zoomed(15, zoom_), Zoomed(15, zoom_));
    for (const QString& label : LabelTexts()) size = size.expandedTo(IDepArrow::LabelSize(label, zoom_));
    std::vector<QRect> boxes;
    for (const TreeLayout::Box& box : layout_.Boxes()) boxes.push_back(box.Rect());
    const std::vector<QRect> places = PlaceArcLabels(curves, size, zoom_, boxes);
    for (std::size_t i = 0; i < arcs.size(); ++i) arcs[i]->SetLabelPlace(places[i]);
}

void CStructure::PlaceJoinButtons() {
    const int phrases = document_.Model().PhraseCount();
    while (platform::IntSize(joins_) < phrases) {
        auto* button = new QPushButton(QStringLiteral("+"), this);
        const int phrase = platform::IntSize(joins_) + 1;
        button->setObjectName(QStringLiteral("join-%1").arg(phrase));
        button->setToolTip(tr("Join this phrase with the next"));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, phrase] { Join(phrase); });
        joins_.push_back(button);
    }
    for (std::size_t i = 0; i < joins_.size(); ++i) {
        const bool shown = std::cmp_less(i + 1, phrases);  // none on the last phrase or the final box
        joins_[i]->setVisible(shown);
        if (shown) joins_[i]->setGeometry(layout_.Boxes()[i].button);
    }
}

void CStructure::Join(int phrase) {
    if (!document_.Model().HasDependency(phrase, phrase + 1)) {
        const auto answer = platform::ui::Prompt::Message(
            QMessageBox::Question,
            QStringLiteral(
                "The phrases to be concatenated have no dependency to each other.  Concatenate them anyway?"),
            QMessageBox::Yes | QMessageBox::No, this);
        if (answer != QMessageBox::Yes) return;
    }
    current_ = dragged_ = -1;
    if (document_.ConcatenatePhrases(phrase)) RecalcLayout();
}

void CStructure::Split(QPoint point) {
    const int box = layout_.BoxAt(point);
    if (box < 0 || box != pressedBox_) return;
    const int word = layout_.GapAt(box, point.x() - layout_.At(box).frame.left());
    if (word < 0) return;
    current_ = dragged_ = -1;
    if (document_.SplitPhrase(box + 1, word)) RecalcLayout();
}

int CStructure::ArrowFromPoint(QPoint point, IDepArrow::Hit& hit) const {
    const ArrowPick pick = PickArrow(arrows_, point);
    hit = pick.hit;
    return pick.index;
}

std::vector<QString> CStructure::LabelTexts() const {
    std::vector<QString> texts;
    for (const Dependency& arrow : document_.Model().Arrows()) {
        texts.push_back(arrow.label == ' ' ? QString()
                                           : document_.GetEncoding().Decode(std::string_view(&arrow.label, 1)));
    }
    return texts;
}

bool CStructure::ShowLabelMenu(QPoint point) {
    if (current_ < 0 || document_.Labels().IsEmpty()) return false;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("labelMenu"));
    for (const LabelList::Offer& offer : document_.Labels().Offers()) {
        QAction* action = menu.addAction(offer.text);
        action->setObjectName(QStringLiteral("label-%1").arg(offer.index));
        action->setData(offer.index);
    }
    const int arrow = current_;
    QAction* chosen = nullptr;
    connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
    menu.exec(mapToGlobal(point));
    if (chosen && document_.ChooseLabel(arrow, chosen->data().toInt())) RecalcLayout();
    return true;
}

TreePainter CStructure::MakePainter(const std::vector<QString>& labels) const {
    return {document_.Model(),    layout_, arrows_, labels, wordFont_, numberFont_, zoom_, mode_, current_, dropBox_,
            mouse_ == Mouse::Drag};
}

QRect CStructure::NumberRect(int box) const {
    const std::vector<QString> labels;
    return MakePainter(labels).NumberRect(platform::ToIndex(box));
}

void CStructure::Render(QPainter& painter, const QRect& area) const {
    const std::vector<QString> labels = LabelTexts();
    MakePainter(labels).Paint(painter, area);
}

void CStructure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter, rect());
}

QImage CStructure::Picture() const {
    const double pixels = double(width()) * height();
    const double scale = pixels > double(kMaxPicturePixels) ? std::sqrt(double(kMaxPicturePixels) / pixels) : 1.0;
    QImage image(std::max(1, static_cast<int>(width() * scale)), std::max(1, static_cast<int>(height() * scale)),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    Render(painter, rect());
    return image;
}

void CStructure::CopyToClipboard() const {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size());
    generator.setViewBox(rect());
    {
        QPainter painter(&generator);
        Render(painter, rect());
    }
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), svg);
    mime->setImageData(Picture());
    QApplication::clipboard()->setMimeData(mime);
}

}  // namespace vetrix
