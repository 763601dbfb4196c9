#pragma once

#include <QWidget>

#include <vector>

#include "engine/text/Encoding.h"
#include "vetrix/IVetrixControl.h"

namespace vetrix {

class CBaseFormView;

// The control a host creates by its class id: one tree view filling the control's window. Its display mode is
// the library's own setting, shared by every control of the process; its encoding is the host's once the host has
// named it, and "ShiftJIS" before.
class CVetrixControl : public QWidget, public IVetrixControl {
    Q_OBJECT

public:
    explicit CVetrixControl(QWidget* parent);
    ~CVetrixControl() override;

    QWidget* Window() override { return this; }
    CBaseFormView& View() { return *view_; }

    QColor BackColor() const override { return backColor_; }
    void SetBackColor(const QColor& color) override;
    QFont Font() const override { return font(); }
    void SetFont(const QFont& font) override { setFont(font); }
    QString Text() const override { return text_; }
    void SetText(const QString& text) override { text_ = text; }

    void SetEngineEncoding(const QString& name) override;
    short DisplayMode() const override;
    void SetDisplayMode(short mode) override;
    QString RawData() const override;
    void SetRawData(const QString& record) override;
    void Undo() override;
    void Redo() override;
    bool CanUndo() const override;
    bool CanRedo() const override;
    void CheckCrossDep(short* pbHasCrossDep) override;
    void SnapToClipboard() override;
    void MagUp() override;
    void MagDown() override;
    void MagInitialize() override;
    void MagAutoFit() override;
    QString DependencyTypes() const override;
    void SetDependencyTypes(const QString& labels) override;
    void ResetHistory() override;

    void Advise(IVetrixControlEvents* sink) override;
    void Unadvise(IVetrixControlEvents* sink) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FireWordHover(const QString& props);
    void FireContextMenu(QPoint global);
    void FireHistoryChanged();

    engine::Encoding encoding_;
    CBaseFormView* view_;  // child
    std::vector<IVetrixControlEvents*> sinks_;
    QColor backColor_;
    QString text_;
};

}  // namespace vetrix
