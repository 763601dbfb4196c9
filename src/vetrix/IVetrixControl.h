#pragma once

// What a host knows of the tree control: this header, with no library to link. The host loads the control's plug-in
// at run time, finds it by its class id and talks to it through these two interfaces.

#include <QColor>
#include <QFont>
#include <QString>
#include <QtPlugin>

class QWidget;

namespace vetrix {

// The fixed identifiers of the control; they never change.
inline constexpr char kVetrixControlClassId[] = "{0104433d-f90d-4ecb-aa6c-a4383e771217}";
inline constexpr char kVetrixLibraryId[] = "{9ec013d4-0a7f-4925-b79e-e1c2102fd8a6}";
inline constexpr char kVetrixInterfaceId[] = "{ad98cab7-5b09-46c1-a269-0cfe8a84a05a}";
inline constexpr char kVetrixEventsId[] = "{710d7cbc-6abe-41f0-97d6-aba9d3f0cc6b}";
inline constexpr char kVetrixApplicationId[] = "{4a5b842f-cb31-49a5-8f7d-6768d809fa51}";
inline constexpr char kVetrixProgId[] = "Vetrix.VetrixControl.1";

// What the library's exports answer.
enum VetrixResult : long {
    kVetrixOk = 0,
    kVetrixFalse = 1,
    kVetrixClassNotAvailable = 0x80040111L,
    kVetrixRegistrationFailed = 0x80040200L,
};

// The control's two events. The host implements them and advises the control; a string passed to an event is the
// control's and lives for the call only.
class IVetrixControlEvents {
public:
    virtual ~IVetrixControlEvents() = default;
    // The pointer came onto another word; `props` is its seven values, each followed by a line feed.
    virtual void OnWordHover(const QString& props) = 0;
    // A right click that opened no label menu, in screen coordinates.
    virtual void OnContextMenu(int x, int y) = 0;
    // The tree's history changed: an edit, an undo or redo, a load or a reset. A host that shows Undo and Redo
    // reads CanUndo and CanRedo here.
    virtual void OnHistoryChanged() {}
};

// One control: a window that shows and edits one sentence's tree. It is a child of the widget it was created in,
// which owns it. Strings that the host passes stay the host's.
class IVetrixControl {
public:
    virtual ~IVetrixControl() = default;

    virtual QWidget* Window() = 0;

    virtual QColor BackColor() const = 0;
    virtual void SetBackColor(const QColor& color) = 0;
    virtual QFont Font() const = 0;
    virtual void SetFont(const QFont& font) = 0;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;

    // The encoding of the host's engine, by its name; the record texts and the tree text are counted in it.
    virtual void SetEngineEncoding(const QString& name) = 0;
    // 0 horizontal, 1 diagonal; every control of the process shares the mode.
    virtual short DisplayMode() const = 0;
    virtual void SetDisplayMode(short mode) = 0;
    // Put: a record text, which replaces the tree and restarts its history. Get: the tree text of the store command.
    virtual QString RawData() const = 0;
    virtual void SetRawData(const QString& record) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // Writes 1 when arrows cross, and marks them; else 0.
    virtual void CheckCrossDep(short* pbHasCrossDep) = 0;
    virtual void SnapToClipboard() = 0;
    virtual void MagUp() = 0;
    virtual void MagDown() = 0;
    virtual void MagInitialize() = 0;
    virtual void MagAutoFit() = 0;
    // Every label followed by a line feed.
    virtual QString DependencyTypes() const = 0;
    virtual void SetDependencyTypes(const QString& labels) = 0;
    virtual void ResetHistory() = 0;

    // Every advised sink hears every event, in the order of advising.
    virtual void Advise(IVetrixControlEvents* sink) = 0;
    virtual void Unadvise(IVetrixControlEvents* sink) = 0;
};

// The plug-in's root object: it makes controls of its class.
class IVetrixClassFactory {
public:
    virtual ~IVetrixClassFactory() = default;
    // Null for any other class id.
    virtual IVetrixControl* CreateInstance(const QString& classId, QWidget* parent) = 0;
    // A lock keeps the library loaded while no control lives.
    virtual void LockServer(bool lock) = 0;
};

}  // namespace vetrix

#define VetrixClassFactory_iid "org.ordell-labs.Vetrix.IVetrixClassFactory/1.0"
Q_DECLARE_INTERFACE(vetrix::IVetrixClassFactory, VetrixClassFactory_iid)
