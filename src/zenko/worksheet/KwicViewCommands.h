/*
 * Offers the commands of a KWIC list as QActions and carries them out. Every function is static
 * and takes the view by reference, so the class has no state of its own and each call works on the
 * view it is given. Callers outside can only ask for the actions or print to a printer they
 * supply; the other commands are private.
 */
#pragma once

#include <QList>

class QAction;
class QPrinter;

namespace zenko {

class CZenkoView;

// The KWIC list's commands: one table of actions, each named by its command id, and what they do.
class KwicViewCommands {
public:
    static QList<QAction*> CreateActions(CZenkoView& view);
    static void Print(CZenkoView& view, QPrinter& printer);

private:
    static QList<QAction*> ListActions(CZenkoView& view);
    static QList<QAction*> RowSetActions(CZenkoView& view);
    static QList<QAction*> RowActions(CZenkoView& view);
    static void ShiftPivot(CZenkoView& view, int n);
    static void MoveHighlight(CZenkoView& view, int step);
    static void SelectChecked(CZenkoView& view);
    static void CheckSelected(CZenkoView& view);
    static void AdjustWidths(CZenkoView& view, bool left);
    static void ViewAttributes(CZenkoView& view);
    static void TogglePhrases(CZenkoView& view);
    static void TogglePopup(CZenkoView& view, bool on);
    static void Copy(CZenkoView& view);
    static void Paste(CZenkoView& view);
    static void Lunet(CZenkoView& view);
    static void OneSelected(CZenkoView& view, bool borvo);
    static void MorphologicalStructure(CZenkoView& view);
    static void PrintWithDialog(CZenkoView& view, bool preview);
};

}  // namespace zenko
