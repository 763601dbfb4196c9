#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/model/Corpus.h"
#include "engine/model/KwicProperty.h"
#include "engine/text/FileEncoding.h"
#include "engine/text/StreamWriter.h"
#include "fuzz/Target.h"
#include "kwicoption/AppSettings.h"
#include "zenko/conditions/CKwicSearchDlgFilter.h"
#include "zenko/conditions/KwicSearchBar.h"
#include "zenko/conditions/SearchConditionText.h"
#include "zenko/worksheet/WorksheetReader.h"

namespace fuzz {
namespace {

QByteArray Bytes(std::string_view input) {
    return QByteArray(input.data(), std::ssize(input));
}

// A folder holding a definition, its label file and its colour rules; each target overwrites the file it fuzzes.
class DefinitionFolder {
public:
    DefinitionFolder() {
        Write("c.def", kDefinition);
        Write("labels.txt", SourceFileHead("sample/deplist.txt", 20));
        engine::Corpus corpus;
        corpus.ReadDefinition(Path("c.def"));
        corpus.colorRules[0].Parse(QStringLiteral("1 000000FF 00e6f0fa (0 0 morph \"a\")"));
        corpus.colorRules[1].Parse(QStringLiteral("1 00FF0000 00FFFFFF (0 0 pos \"名詞.*\" (UseRegExp 1))"));
        corpus.SaveColorRules();
        colourRules_ = Read("c.clr");
    }

    QString Path(const char* name) const { return QDir(folder_.path()).filePath(QString::fromUtf8(name)); }
    // Overwritten in place: the definition names its files, so they must be files, but a safe save's sync and
    // rename for each input would cost far more than the reading.
    void Write(const char* name, std::string_view bytes) const {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes(bytes)) != Bytes(bytes).size()) {
            throw std::runtime_error("cannot write the input");
        }
    }
    std::string Read(const char* name) const {
        QFile file(Path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }
    const std::string& ColourRules() const { return colourRules_; }

    // Reads the definition and uses everything that it gave.
    void Use() const {
        engine::Corpus corpus;
        corpus.ReadDefinition(Path("c.def"));
        corpus.GetOpenCommand(QStringLiteral("UTF-8"));
        corpus.HasAttribute(QStringLiteral("pos"));
        for (unsigned n = 0; n < 4; ++n) corpus.GetDependencyLabelChar(n);
        engine::KwicProperty word;
        word.SetValue(0, QStringLiteral("a"));
        for (engine::AttributeColorRule& rule : corpus.colorRules) {
            rule.Compile();
            rule.Matches(word);
            rule.Format();
        }
    }

    static constexpr const char* kDefinition =
        "corpusname=c\nserver=localhost\nuser=u\npassword=p\nlexicontype=4\npostype=1\nposlist=poslist.txt\n"
        "deplist=labels.txt\nattrs=morph\nattrs=pos\n";

private:
    // In memory where the system has a folder there: on a disk, each truncation of a file flushes it.
    static QString Base() {
        const QFileInfo shared(QStringLiteral("/dev/shm"));
        return shared.isDir() && shared.isWritable() ? shared.filePath() : QDir::tempPath();
    }

    QTemporaryDir folder_{QDir(Base()).filePath(QStringLiteral("fuzz-XXXXXX"))};
    std::string colourRules_;
};

DefinitionFolder& Folder() {
    static DefinitionFolder folder;
    return folder;
}

// One search bar for the process, in a frame that is never shown. It goes with the application, which it needs.
QMainWindow* frame = nullptr;

zenko::CKwicSearchBar& Bar() {
    static zenko::CKwicSearchBar* bar = [] {
        kwicoption::GetAppSettings().Set(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
        frame = new QMainWindow;
        qAddPostRoutine([] { delete frame; });
        return new zenko::CKwicSearchBar(frame);
    }();
    return *bar;
}

// The events that the pages posted, delivered as the program's event loop would between two files.
void DeliverPostedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A negative maximum count is written as "0", which reads back as the zero filter, "B0:0": the same filter to the
// engine, which takes a negative count as 0. The page is given that filter before its conditions are compared.
void ZeroNegativeMaximum() {
    auto* page = static_cast<zenko::CKwicSearchDlgFilter*>(Bar().GetPage(zenko::SearchPage::Filter));
    const zenko::ResultsetFilter filter = page->GetResultsetFilter();
    if (filter.maximumCount >= 0) return;
    zenko::ResultsetFilter zero;
    zero.autoIncrement = filter.autoIncrement;
    page->SetResultsetFilter(zero);
}

// A condition file that reads, in part or whole, leaves pages whose written conditions read again into the same
// conditions.
void ReadConditions(std::string_view input) {
    for (const char* name : {"UTF-8", "Shift_JIS"}) {
        const engine::Encoding encoding(name);
        DeliverPostedEvents();
        try {
            zenko::ReadSearchConditions(Bar(), input, encoding);
        } catch (const std::runtime_error&) {
        }
        ZeroNegativeMaximum();
        std::string written;
        zenko::WriteSearchConditions(Bar(), written, encoding);
        DeliverPostedEvents();
        try {
            zenko::ReadSearchConditions(Bar(), written, encoding);
        } catch (const std::runtime_error& error) {
            throw std::logic_error(std::string("written conditions do not read again: ") + error.what() + "\n" +
                                   written);
        }
        std::string again;
        zenko::WriteSearchConditions(Bar(), again, encoding);
        if (again != written) throw std::logic_error("written conditions read again into others:\n" + written + again);
    }
}

std::vector<std::string> ConditionSeeds() {
    std::string written;
    zenko::WriteSearchConditions(Bar(), written, engine::Encoding::Utf8());
    return {written,
            "[Simple]\n\nS (\"c\" 0 \"猫\" ((IgnoreCase 0) (UseRegExp 0) ))\n\n[Advanced]\n\n"
            "G (\"c\" 0 ((-1 -1 pos \"名詞\" ) (1 1 pos \"動詞\" ) (0 0 rid ) ))\n\n[Dependency]\n\n"
            "D (\"c\" 0 2 3 0 1 1 )\nH ((0 0 morph \"猫\") )\nH ( )\nE ( )\nE ( )\nE (1 2 d)\n\n"};
}

// Writes the items as a worksheet does: the count, then one record a line.
std::string WorksheetBytes(const std::vector<std::unique_ptr<engine::KwicItem>>& items,
                           const engine::Encoding& encoding) {
    std::string out = std::to_string(items.size()) + "\n";
    engine::StreamWriter writer(out, encoding);
    for (const auto& item : items) {
        item->Write(writer);
        out += '\n';
    }
    return out;
}

// A worksheet that reads, whole or in part, is written as one that reads again without a syntax error into the
// same records: a save loses nothing that the open took in. Judging the file's encoding takes any bytes.
void ReadWorksheet(std::string_view input) {
    for (const char* name : {"Shift_JIS", "UTF-8", "EUC_JP"}) {
        const engine::Encoding encoding(name);
        engine::OtherEncodingOf(input, encoding);
        // A count far beyond the records would ask about every missing one; a user cancels long before.
        int errors = 0;
        const auto records = zenko::WorksheetReader::Read(
            input, encoding, [&](const engine::ListFormatException&, int) { return ++errors < 50; });
        if (!records) continue;
        const auto lines = static_cast<std::size_t>(std::max(records->counted, records->present));
        if (!records->cancelled && records->items.size() != lines) throw std::logic_error("a record was dropped");
        const std::string written = WorksheetBytes(records->items, encoding);
        const auto again = zenko::WorksheetReader::Read(
            written, encoding, [&](const engine::ListFormatException& e, int record) -> bool {
                throw std::logic_error("a written worksheet does not read again, record " + std::to_string(record) +
                                       ": " + e.Message().toStdString() + "\n" + written);
            });
        if (!again || again->counted != again->present || WorksheetBytes(again->items, encoding) != written) {
            throw std::logic_error("a written worksheet reads again into other records:\n" + written);
        }
    }
}

const std::string kWorksheet =
    "2\n"
    R"((7 "c" 120 (("a" "" "" "" "N" "" "" 0 1 0 2=D )) (("猫" "" "" "" "V" "" "" 16 )) () "bib" ))"
    "\n"
    R"((8 "c" 9 () (("&amp;&lpar;" "" "" "" "" "" "" 0 0 0 0 )) (("b" "" "" "" "N" "" "" 0 0 0 -1 )) "" ))"
    "\n";

}  // namespace

std::vector<Target> FileTargets() {
    return {
        {"definitions",
         Fixed({DefinitionFolder::kDefinition}),
         {"corpusname=", "deplist=", "attrs=", "lexicontype=", "=", "..", "labels.txt"},
         [](std::string_view input) {
             Folder().Write("c.def", input);
             Folder().Use();
         }},
        {"colour-rules",
         [] { return std::vector<std::string>{Folder().ColourRules()}; },
         {std::string("\n\0", 2), std::string("(\0", 2), std::string(")\0", 2), std::string("\"\0", 2)},
         [](std::string_view input) {
             Folder().Write("c.clr", input);
             Folder().Use();
             Folder().Write("c.clr", Folder().ColourRules());
         }},
        {"labels",
         [] { return std::vector<std::string>{SourceFileHead("sample/deplist.txt", 20)}; },
         {"\r\n", "\x82\xa0"},
         [](std::string_view input) {
             Folder().Write("labels.txt", input);
             Folder().Use();
         }},
        {"search-conditions",
         ConditionSeeds,
         {"[Simple]", "[Advanced]", "[Dependency]", "[Filter]", "[Collocation]", "\nS ", "\nG ", "\nD ", "\nH ", "\nE ",
          "\nF ", "\nK ", "\nQ "},
         ReadConditions},
        {"worksheets",
         [] {
             return std::vector<std::string>{kWorksheet, "0\n",
                                             engine::Encoding("Shift_JIS").Encode(QString::fromStdString(kWorksheet))};
         },
         {"\n", "(", ")", "\"", "&quot;", "0 ", "2=D ", "\x82\xa0", "\xe3\x81\x82", "\xa4\xa2"},
         ReadWorksheet},
    };
}

}  // namespace fuzz
