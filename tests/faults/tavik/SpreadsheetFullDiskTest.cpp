// The worksheet's exports onto a really full file system: a warning, and no file of the export left behind.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "engine/model/KwicTarget.h"
#include "faults/FullDisk.h"
#include "kwicoption/AppSettings.h"
#include "kwicoption/ScopedSetting.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/worksheet/CZenkoDoc.h"
#include "zenko/worksheet/ExportOptions.h"
#include "zenko/worksheet/SpreadsheetExport.h"

namespace faults {
namespace {

// Exports a one-word worksheet to a full disk, once as Csv and once as Excel. The helper builds
// the item that the document takes over before the disk is filled. Each export must return an
// empty result, ask one message and leave the folder empty.
std::unique_ptr<engine::KwicItem> Item(const QString& centre) {
    auto item = std::make_unique<engine::KwicItem>();
    engine::KwicProperty word;
    word.SetValue(engine::Morph, centre);
    item->centre.Words().push_back(word);
    item->target = engine::KwicTarget::Get(QStringLiteral("c"));
    item->bib = QStringLiteral("b.txt");
    return item;
}

TEST(SpreadsheetFullDiskTest, AnExportWarnsAndLeavesNoFile) {
    FullDisk disk;
    if (!disk.Entered()) return;
    const kwicoption::ScopedSetting encoding(kwicoption::setting::EngineEncode, QStringLiteral("UTF-8"));
    zenko::CZenkoDoc document;
    document.AppendItem(Item(QStringLiteral("猫")));
    // Filled once, outside the loop, so both formats meet the same full disk.
    disk.Fill();
    for (const int destination : {zenko::ExportOptions::Csv, zenko::ExportOptions::Excel}) {
        SCOPED_TRACE(destination);
        // The callback reports nothing, so the two counts after the export are what check the
        // prompts.
        platform::ui::QueuedAnswers answers([](const platform::ui::PromptRequest&) {});
        answers.AnswerMessage(QMessageBox::Ok);
        bool opened = false;
        const zenko::SpreadsheetExport exporter(
            nullptr,
            [&](const QString&) {
                // Claims success, so an export that wrongly went on to open its file would be
                // caught by the flag alone.
                opened = true;
                return true;
            },
            disk.Folder());
        zenko::ExportOptions options;
        options.destination = destination;
        EXPECT_TRUE(exporter.Export(document, options).isEmpty());
        EXPECT_FALSE(opened);
        EXPECT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Unused(), 0u);
        // Checked in each pass, so the trace tells which format left a file.
        EXPECT_EQ(disk.Files(), QStringList());
    }
}

}  // namespace
}  // namespace faults
