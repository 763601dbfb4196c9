/*
 * Passes a host's calls on to one tree view, and the tree's signals back to the sinks that the
 * host advised. Text crosses between Qt strings and the engine's bytes through the control's
 * encoding, which the document is given too. The display mode lives in the application settings,
 * from which a new control takes its mode. Sinks are plain pointers that the control does not own,
 * so a host must unadvise a sink before destroying it.
 */
#include "vetrix/control/CVetrixControl.h"

#include <QResizeEvent>

#include <algorithm>

#include "kwicoption/AppSettings.h"
#include "vetrix/control/VetrixModule.h"
#include "vetrix/tree/CBaseFormView.h"

namespace vetrix {

// The view is built from encoding_, which works because the class declares encoding_ before view_:
// members are initialised in the order of declaration.
CVetrixControl::CVetrixControl(QWidget* parent)
    : QWidget(parent), encoding_(kwicoption::GetEngineEncoding()), view_(new CBaseFormView(encoding_, this)) {
    VetrixModule::AddObject();
    setObjectName(QStringLiteral("VetrixControl"));
    view_->Structure().SetDisplayMode(TreeModeOf(kwicoption::GetAppSettings().Get(kwicoption::setting::DispMode)));
    backColor_ = palette().color(QPalette::Window);
    CStructure& tree = view_->Structure();
    connect(&tree, &CStructure::wordHovered, this,
            [this](const engine::KwicProperty&, const QString& props) { FireWordHover(props); });
    connect(&tree, &CStructure::contextMenuRequested, this, &CVetrixControl::FireContextMenu);
    connect(&tree, &CStructure::historyChanged, this, &CVetrixControl::FireHistoryChanged);
}

// Balances the constructor's AddObject; without it the library would count as in use for good. The
// view needs no delete here, since QWidget deletes its children.
CVetrixControl::~CVetrixControl() {
    VetrixModule::RemoveObject();
}

void CVetrixControl::SetBackColor(const QColor& color) {
    backColor_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

// A name that ICU does not know leaves the encoding as it was.
void CVetrixControl::SetEngineEncoding(const QString& name) {
    try {
        encoding_ = engine::Encoding(name.toStdString());
    } catch (const engine::UnknownEncoding&) {
        return;
    }
    // RawData decodes what the document writes with encoding_, so both must change together.
    view_->Structure().Document().SetEncoding(encoding_);
}

short CVetrixControl::DisplayMode() const {
    return static_cast<short>(kwicoption::GetAppSettings().Get(kwicoption::setting::DispMode));
}

void CVetrixControl::SetDisplayMode(short mode) {
    // Any value but 0 means diagonal, so 5 or -1 is stored as the diagonal mode and not as itself.
    const TreeMode tree = mode != 0 ? TreeMode::Diagonal : TreeMode::Horizontal;
    kwicoption::GetAppSettings().Set(kwicoption::setting::DispMode, StoredTreeMode(tree));
    view_->SetDisplayMode(tree);
}

QString CVetrixControl::RawData() const {
    return encoding_.Decode(view_->GetStructureText());
}

void CVetrixControl::SetRawData(const QString& record) {
    view_->ResetScroll();
    view_->Structure().Document().ClearHistory();
    view_->LoadStructure(encoding_.Encode(record));
    // Scrolled again after the load because a row is shown from the bottom, and where that is
    // depends on the new tree's size.
    view_->ResetScroll();
}

void CVetrixControl::Undo() {
    view_->Structure().Undo();
}

void CVetrixControl::Redo() {
    view_->Structure().Redo();
}

bool CVetrixControl::CanUndo() const {
    return view_->Structure().Document().History().Index() > 0;
}

bool CVetrixControl::CanRedo() const {
    const StructureHistory& history = view_->Structure().Document().History();
    // With three states and the index at 1, 2 < 3 allows a redo; at index 2, 3 < 3 does not.
    // CanUndo is the other end: index 0 has nothing before it.
    return history.Index() + 1 < history.Count();
}

void CVetrixControl::CheckCrossDep(short* pbHasCrossDep) {
    const bool crossing = view_->Structure().CheckCrossing();
    // The check has run by now even for a null pointer, because it also marks the crossing arrows.
    if (pbHasCrossDep) *pbHasCrossDep = crossing ? 1 : 0;
}

void CVetrixControl::SnapToClipboard() {
    view_->SnapToClipboard();
}

void CVetrixControl::MagUp() {
    view_->ZoomIn();
}

void CVetrixControl::MagDown() {
    view_->ZoomOut();
}

void CVetrixControl::MagInitialize() {
    view_->SetZoom(1.0);
}

void CVetrixControl::MagAutoFit() {
    view_->AutoFit();
}

QString CVetrixControl::DependencyTypes() const {
    return view_->Structure().Document().Labels().GetDependencyTypes();
}

void CVetrixControl::SetDependencyTypes(const QString& labels) {
    view_->Structure().Document().Labels().SetDependencyTypes(labels);
}

void CVetrixControl::ResetHistory() {
    view_->Structure().Document().ResetHistory();
}

void CVetrixControl::Advise(IVetrixControlEvents* sink) {
    // A sink advised twice is kept once, so it hears an event once and a single Unadvise removes
    // it.
    if (sink && std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
}

void CVetrixControl::Unadvise(IVetrixControlEvents* sink) {
    std::erase(sinks_, sink);
}

void CVetrixControl::resizeEvent(QResizeEvent* event) {
    // No layout manages the view, so it is stretched over the window here.
    view_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

// A sink may unadvise itself while it hears the event, so the calls go through a copy of the list.
void CVetrixControl::FireWordHover(const QString& props) {
    const std::vector<IVetrixControlEvents*> sinks = sinks_;
    for (IVetrixControlEvents* sink : sinks) sink->OnWordHover(props);
}

void CVetrixControl::FireContextMenu(QPoint global) {
    // The copy still holds a sink that is unadvised during this round, so such a sink must stay
    // alive until the loop ends.
    const std::vector<IVetrixControlEvents*> sinks = sinks_;
    for (IVetrixControlEvents* sink : sinks) sink->OnContextMenu(global.x(), global.y());
}

void CVetrixControl::FireHistoryChanged() {
    const std::vector<IVetrixControlEvents*> sinks = sinks_;
    for (IVetrixControlEvents* sink : sinks) sink->OnHistoryChanged();
}

}  // namespace vetrix
