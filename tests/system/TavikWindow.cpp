#include "system/TavikWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QTest>

#include <gtest/gtest.h>
#include <signal.h>

#include "engine/text/Encoding.h"
#include "engine/text/StreamReader.h"
#include "platform/ProgramPaths.h"

namespace system_test {
namespace {

constexpr int kWait = 60000;
// The background of the list's rows, which nothing else in the window has.
constexpr QRgb kRow = qRgb(250, 240, 230);

}  // namespace

TavikWindow::TavikWindow() : searchIcon_(Icon(QStringLiteral("app/icons/search.svg"))) {}

// A picture of Tavik's tool bars as they draw it, by its path under Tavik's sources.
QImage TavikWindow::Icon(const QString& path) {
    return QIcon(QStringLiteral(SOURCE_FOLDER "/src/zenko/") + path)
        .pixmap(18, 18)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

TavikWindow::~TavikWindow() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

bool TavikWindow::Start(const QStringList& arguments) {
    process_.start(platform::FindProgram(QStringLiteral("Tavik")), arguments);
    if (!process_.waitForStarted(kWait)) return false;
    const QString title = QStringLiteral("Tavik - \\[Tavik\\]");
    return window_.Find(title, kWait) && window_.Pid() == static_cast<int>(process_.processId());
}

bool TavikWindow::TakeKeyboard() const {
    const QImage image = window_.Grab();
    const QRect rows = Rows(image);
    window_.Click({image.width() / 2, std::max(rows.bottom() + 20, image.height() * 5 / 8)});
    window_.Focus();
    return window_.HasKeyboard(kWait);
}

bool TavikWindow::Press(const QStringList& keys) const {
    const QImage before = window_.Grab();
    window_.Keys(keys);
    return QTest::qWaitFor([&] { return window_.Grab() != before; }, kWait);
}

// Alt stays down until the menu shows: a menu that opens for the first time takes a moment to take the keyboard, and
// an Alt let go before then reaches the menu bar, which closes the menu again. The menu is a window of its own.
bool TavikWindow::OpenMenu(Menu menu) const {
    const qsizetype before = window_.VisibleOfProcess().size();
    window_.Hold(QStringLiteral("alt"), QStringLiteral("f"));
    const bool shown = QTest::qWaitFor([&] { return window_.VisibleOfProcess().size() > before; }, kWait);
    window_.Release(QStringLiteral("alt"));
    for (int next = File; shown && next < menu; ++next)
        if (!Press({QStringLiteral("Right")})) return false;
    return shown;
}

bool TavikWindow::ChooseFromListMenu(QPoint at, const QStringList& keys) const {
    const qsizetype before = window_.VisibleOfProcess().size();
    window_.Move(at);
    window_.Click(at, 3);
    if (!QTest::qWaitFor([&] { return window_.VisibleOfProcess().size() > before; }, kWait)) return false;
    for (qsizetype i = 0; i + 1 < keys.size(); ++i)
        if (!Press({keys[i]})) return false;
    window_.Keys({keys.back()});
    return true;
}

QPoint TavikWindow::RowCentre(const QRect& rows, int count, int row) {
    const double height = static_cast<double>(rows.height()) / count;
    return {rows.center().x(), rows.top() + static_cast<int>((row + 0.5) * height)};
}

bool TavikWindow::WorksheetInFront() const {
    window_.Keys({QStringLiteral("ctrl+Tab")});
    return QTest::qWaitFor([&] { return SearchEnabled(window_.Grab()); }, kWait);
}

bool TavikWindow::DeleteAll() const {
    // "&Delete All" comes before "Print &Direct", which shares its key: the key picks it, Return runs it.
    if (!OpenMenu(Edit) || !Press({QStringLiteral("d")})) return false;
    window_.Keys({QStringLiteral("Return")});
    return QTest::qWaitFor([&] { return Rows(window_.Grab()).isEmpty(); }, kWait);
}

bool TavikWindow::SearchString(const QString& text) const {
    // "Stri&ng Search Settings" comes before "&Next Sentence".
    if (!OpenMenu(Search) || !Press({QStringLiteral("n")}) || !Press({QStringLiteral("Return")})) return false;
    window_.Keys({QStringLiteral("alt+x"), QStringLiteral("ctrl+a")});  // Search E&xpression
    if (!window_.Type(text, kWait)) return false;
    window_.Keys({QStringLiteral("Return")});
    return AnswerEnded();
}

bool TavikWindow::AnswerEnded() const {
    return QTest::qWaitFor(
        [&] {
            const QImage image = window_.Grab();
            return !Rows(image).isEmpty() && SearchEnabled(image);
        },
        kWait);
}

std::vector<std::unique_ptr<engine::KwicItem>> TavikWindow::CopyAll() const {
    std::vector<std::unique_ptr<engine::KwicItem>> items;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString before = QStringLiteral("nothing copied yet");
    clipboard->setText(before);
    // The list takes the keys by a click on it; the search's field may have them still.
    if (!TakeKeyboard()) {
        ADD_FAILURE() << "the list did not get the keyboard";
        return items;
    }
    window_.Keys({QStringLiteral("ctrl+l"), QStringLiteral("ctrl+c")});  // Select All, Copy
    QString text;
    // While the clipboard passes to Tavik, it may read as empty for a moment.
    if (!QTest::qWaitFor([&] { return (text = clipboard->text()) != before && !text.isEmpty(); }, kWait)) {
        ADD_FAILURE() << "nothing was copied";
        return items;
    }
    const engine::Encoding encoding("UTF-8");
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const std::string bytes = encoding.Encode(line);
        engine::StreamReader reader(bytes, encoding);
        auto item = std::make_unique<engine::KwicItem>();
        item->Read(reader);
        items.push_back(std::move(item));
    }
    return items;
}

QRect TavikWindow::Rows(const QImage& image) {
    QRect rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == kRow) rows |= QRect(x, y, 1, 1);
    }
    return rows;
}

// The tool bar's Begin Search shows its picture whole, as it does not when it is disabled.
bool TavikWindow::SearchEnabled(const QImage& image) const {
    return !FindIcon(image, searchIcon_).isNull();
}

QPoint TavikWindow::FindIcon(const QImage& icon) const {
    return FindIcon(window_.Grab(), icon);
}

QPoint TavikWindow::FindIcon(const QImage& image, const QImage& icon) {
    const int band = std::min(image.height(), 120);
    for (int top = 0; top + icon.height() <= band; ++top) {
        for (int left = 0; left + icon.width() <= image.width(); ++left) {
            bool same = true;
            for (int y = 0; y < icon.height() && same; ++y)
                for (int x = 0; x < icon.width() && same; ++x) {
                    const QRgb pixel = icon.pixel(x, y);
                    same = qAlpha(pixel) < 255 || (image.pixel(left + x, top + y) | 0xff000000) == pixel;
                }
            if (same) return {left + icon.width() / 2, top + icon.height() / 2};
        }
    }
    return {};
}

bool TavikWindow::CountWordsInto(const QString& path) const {
    if (!TakeKeyboard() || !OpenMenu(Search) || !Press({QStringLiteral("g")})) return false;  // Ta&g Search Settings
    // "&Word Count" comes before "Maximize K&WIC List View".
    if (!OpenMenu(Search) || !Press({QStringLiteral("w")})) return false;
    // The count opens a grid of its own, with a tool bar of its own. It has ended once the worksheet's Begin Search is
    // enabled again, which shows while the worksheet is the window in front: Ctrl+Tab goes from one to the other.
    const QImage save = Icon(QStringLiteral("grid/icons/grid-save.svg"));
    window_.Keys({QStringLiteral("Return")});
    QPoint saveAs;
    const auto gridInFront = [&] {
        return QTest::qWaitFor([&] { return !(saveAs = FindIcon(save)).isNull(); }, kWait);
    };
    if (!gridInFront()) return false;
    window_.Keys({QStringLiteral("ctrl+Tab")});
    if (!QTest::qWaitFor([&] { return SearchEnabled(window_.Grab()); }, kWait)) return false;
    window_.Keys({QStringLiteral("ctrl+Tab")});
    if (!gridInFront()) return false;
    window_.Click(saveAs);
    ForeignWindow dialog;
    if (!dialog.Find(QStringLiteral("Save As"), kWait) || !dialog.HasKeyboard(kWait)) return false;
    dialog.Keys({QStringLiteral("ctrl+a")});
    if (!dialog.Type(path)) return false;
    dialog.Keys({QStringLiteral("Return")});
    return QTest::qWaitFor([&] { return ForeignWindow::Visible(QStringLiteral("Save As")).isEmpty(); }, kWait);
}

}  // namespace system_test
