#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace test {
class TestDatabase;
}  // namespace test

namespace widgets {
class CPropertyBox;
class CPropertyDlg;
}  // namespace widgets

namespace zenko {

class CChildFrame;
class CMainFrame;
class CZenkoViewGrid;

// Steps that the tests on the sample corpus share. Each wait ends on its event, or fails the test at its time-out.
namespace sample {

inline constexpr int kWait = 60000;

// The sample corpus, loaded into the database by the real converter; a failure is the running test's.
void Load(const test::TestDatabase& database);
// A definition of that corpus in the folder, naming the sample's part-of-speech list when asked to.
QString WriteDefinition(const test::TestDatabase& database, const QString& folder, bool posList = true);

// Types the text into the box a character at a time, as the keyboard does.
void TypeInto(QWidget* box, const QString& text);
// Clicks the row of the box and edits it in the attribute dialog that opens, which Return closes.
void EditRow(widgets::CPropertyBox* box, int row, const std::function<void(widgets::CPropertyDlg&)>& edit);
// F5, and the hits once the engine's answer has ended.
int Search(CChildFrame* child);
// True once the worksheet's engine has given the buttons back with more than `items` items listed.
bool WaitForItems(CChildFrame* child, int items = 0);
// The occurrences of the grid's row, in the worksheet that lists them, once they are in; null when none opens.
CChildFrame* ListOccurrences(CMainFrame& main, CZenkoViewGrid& grid, int row);

}  // namespace sample
}  // namespace zenko
