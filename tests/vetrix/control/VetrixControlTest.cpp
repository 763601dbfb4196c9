/*
 * Drives the Vetrix plug-in from outside, through its Qt plug-in interface and through its
 * exported functions. The fixture loads the library, has its factory create a control inside a
 * visible host window, and gives that control an encoding and dependency types. The tests then set
 * records, click in the tree and read back raw data, history state or events. A prompt without an
 * answer queued beforehand fails the test. The exports test does without the fixture and keeps its
 * registration in a temporary directory.
 */
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLibrary>
#include <QMimeData>
#include <QPluginLoader>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "../tree/TreeRecords.h"
#include "platform/ui/QueuedAnswers.h"
#include "vetrix/IVetrixControl.h"

namespace vetrix {
namespace {

using testing::Record;

// The library is looked for beside the test program, so the working directory does not matter.
QString LibraryPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Vetrix.so");
}

struct Sink : IVetrixControlEvents {
    void OnWordHover(const QString& props) override { hovered << props; }
    void OnContextMenu(int x, int y) override { menus << QPoint(x, y); }
    QStringList hovered;
    QList<QPoint> menus;
};

// The real plug-in, loaded as a host loads it, with a control in a window on the screen.
class VetrixControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader.setFileName(LibraryPath());
        // QPluginLoader can read the metadata without loading the library, so a wrong plug-in
        // stops the set-up before an instance is asked for.
        ASSERT_EQ(loader.metaData().value("MetaData").toObject().value("ClassId").toString(),
                  QLatin1String(kVetrixControlClassId));
        // The cast gives null if loading failed or the instance lacks this interface; the loader's
        // error string then goes into the failure message.
        factory = qobject_cast<IVetrixClassFactory*>(loader.instance());
        ASSERT_TRUE(factory) << loader.errorString().toStdString();
        host.resize(700, 400);
        // The id is passed in upper case, so creation has to accept that form whatever the
        // constant's own case is.
        control = factory->CreateInstance(QString::fromLatin1(kVetrixControlClassId).toUpper(), &host);
        ASSERT_TRUE(control);
        control->Window()->resize(host.size());
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        control->SetEngineEncoding(QStringLiteral("UTF-8"));
        control->SetDependencyTypes(QStringLiteral("D\nO\n*X\nA\n"));
    }

    QWidget* Tree() const { return control->Window()->findChild<QScrollArea*>()->widget(); }

    // Declared first and so destroyed last: a prompt raised while the window is being torn down is
    // still reported.
    platform::ui::QueuedAnswers answers{[](const platform::ui::PromptRequest& request) {
        ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
    }};
    QPluginLoader loader;
    IVetrixClassFactory* factory = nullptr;
    // Declared after the loader, so the window and the control in it are destroyed before the
    // loader is.
    QWidget host;
    IVetrixControl* control = nullptr;  // owned by the host window
};

TEST_F(VetrixControlTest, AnotherClassIdGetsNoControl) {
    EXPECT_EQ(factory->CreateInstance(QStringLiteral("{00000000-0000-0000-0000-000000000000}"), &host), nullptr);
}

TEST_F(VetrixControlTest, PropertiesAndHistoryAsTheHostSeesThem) {
    EXPECT_EQ(control->DependencyTypes(), QStringLiteral("D\nO\n*X\nA\n"));

    // The mode is not kept as given: 2 reads back as 1.
    control->SetDisplayMode(2);
    EXPECT_EQ(control->DisplayMode(), 1);
    control->SetDisplayMode(0);
    EXPECT_EQ(control->DisplayMode(), 0);

    control->SetRawData(QString::fromStdString(Record({{"a", 1, 2, 'D'}, {"b", 2, 3, 'D'}, {"c", 3, 0}})));
    // Starts at 7, so that the 0 below shows that the call wrote its answer.
    short crossing = 7;
    control->CheckCrossDep(&crossing);
    EXPECT_EQ(crossing, 0);
    EXPECT_FALSE(control->CanUndo());
    EXPECT_FALSE(control->CanRedo());

    // A join through the tree's own button is an edit the host can undo and redo.
    auto* join = Tree()->findChild<QPushButton*>(QStringLiteral("join-1"));
    ASSERT_TRUE(join);
    QTest::mouseClick(join, Qt::LeftButton);
    EXPECT_TRUE(control->CanUndo());
    const QString joined = control->RawData();
    EXPECT_TRUE(joined.contains(QStringLiteral("\"a\" \"\" \"\" \"\" \"名詞\" \"\" \"\" 0 1 0 2")))
        << joined.toStdString();
    control->Undo();
    EXPECT_TRUE(control->CanRedo());
    EXPECT_NE(control->RawData(), joined);
    control->Redo();
    EXPECT_EQ(control->RawData(), joined);
    // Drops the undo steps but leaves the joined tree as it is.
    control->ResetHistory();
    EXPECT_FALSE(control->CanUndo());
    EXPECT_EQ(control->RawData(), joined);

    // Crossing arrows are found.
    control->SetRawData(
        QString::fromStdString(Record({{"a", 1, 3, 'D'}, {"b", 2, 4, 'D'}, {"c", 3, 4, 'O'}, {"d", 4, 0}})));
    // The arrow from 1 to 3 crosses the one from 2 to 4, since 2 lies inside the first and 4
    // outside it.
    control->CheckCrossDep(&crossing);
    EXPECT_EQ(crossing, 1);
}

// In the host's encoding a character that Shift_JIS lacks comes back whole, and the end counts its bytes.
TEST_F(VetrixControlTest, HostsEncodingKeepsEveryCharacter) {
    control->SetRawData(QString::fromStdString(Record({{"森鷗外", 1, 0}}, 100)));
    const QString tree = control->RawData();
    // The three characters take three bytes each in UTF-8, so a record that starts at 100 ends at
    // 109.
    EXPECT_TRUE(tree.startsWith(QStringLiteral("(\"corpus\" 100 109 ("))) << tree.toStdString();
    EXPECT_TRUE(tree.contains(QStringLiteral("森鷗外")));
}

TEST_F(VetrixControlTest, EventsReachEveryAdvisedSink) {
    Sink first, second;
    control->Advise(&first);
    control->Advise(&second);
    control->SetRawData(QString::fromStdString(Record({{"山", 1, 0}})));
    QTest::mouseClick(Tree(), Qt::RightButton, {}, QPoint(3, 3));
    // The click is given in the tree's coordinates, while the sinks receive screen coordinates.
    const QPoint global = Tree()->mapToGlobal(QPoint(3, 3));
    EXPECT_EQ(first.menus, QList<QPoint>{global});
    EXPECT_EQ(second.menus, QList<QPoint>{global});

    control->Unadvise(&second);
    QTest::mouseClick(Tree(), Qt::RightButton, {}, QPoint(4, 4));
    // The second click reaches only the sink that is still advised, so the counts part at 2 and 1.
    EXPECT_EQ(first.menus.size(), 2);
    EXPECT_EQ(second.menus.size(), 1);
}

TEST_F(VetrixControlTest, DamagedRecordIsReportedAndLeavesTheFinalBox) {
    // Queued before the call, because the message is asked while SetRawData runs. Unused() being 0
    // afterwards proves that it appeared.
    answers.AnswerMessage(QMessageBox::Ok);
    control->SetRawData(QStringLiteral("(7 \"corpus\" 100 ((\"a\""));
    EXPECT_EQ(answers.Unused(), 0U);
    EXPECT_TRUE(control->RawData().endsWith(QStringLiteral("())")));
}

// The four exports, as a caller that resolves them by name uses them.
TEST(VetrixExports, FactoryUnloadingAndRegistration) {
    QTemporaryDir config;
    // Set before the library registers anything and before QSettings is used here, so that both
    // work in the temporary directory and not in the user's own settings.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QLibrary library(LibraryPath());
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    using Plain = long (*)();
    using GetClass = long (*)(const char*, void**);
    const auto canUnload = reinterpret_cast<Plain>(library.resolve("DllCanUnloadNow"));
    const auto getClass = reinterpret_cast<GetClass>(library.resolve("DllGetClassObject"));
    const auto registerServer = reinterpret_cast<Plain>(library.resolve("DllRegisterServer"));
    const auto unregisterServer = reinterpret_cast<Plain>(library.resolve("DllUnregisterServer"));
    ASSERT_TRUE(canUnload && getClass && registerServer && unregisterServer);

    // Starts as a non-null value, to show that a refused class id sets the pointer to null.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(getClass("{00000000-0000-0000-0000-000000000000}", &object), kVetrixClassNotAvailable);
    EXPECT_EQ(object, nullptr);
    ASSERT_EQ(getClass(kVetrixControlClassId, &object), kVetrixOk);
    auto* factory = static_cast<IVetrixClassFactory*>(object);

    EXPECT_EQ(canUnload(), kVetrixOk);
    {
        // The control belongs to host and goes with it at the end of this block. While it lives
        // the library must not be unloaded; afterwards it may be.
        QWidget host;
        factory->CreateInstance(QLatin1String(kVetrixControlClassId), &host);
        EXPECT_EQ(canUnload(), kVetrixFalse);
    }
    EXPECT_EQ(canUnload(), kVetrixOk);
    // A lock keeps the library loaded even with no control alive.
    factory->LockServer(true);
    EXPECT_EQ(canUnload(), kVetrixFalse);
    factory->LockServer(false);
    EXPECT_EQ(canUnload(), kVetrixOk);

    QSettings classes(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Classes"));
    const QString key = QStringLiteral("CLSID/") + QLatin1String(kVetrixControlClassId);
    // An entry of another class, which must still be there after unregistering.
    classes.setValue(QStringLiteral("CLSID/{other}/InprocServer32"), QStringLiteral("/elsewhere.so"));
    classes.sync();
    ASSERT_EQ(registerServer(), kVetrixOk);
    // sync also reads in what was written to the file through other QSettings objects, so the
    // checks below see the registration.
    classes.sync();
    // Canonical paths are compared, so links or a different spelling of the same path make no
    // difference.
    EXPECT_EQ(QFileInfo(classes.value(key + QStringLiteral("/InprocServer32")).toString()).canonicalFilePath(),
              QFileInfo(LibraryPath()).canonicalFilePath());
    EXPECT_EQ(classes.value(QStringLiteral("Vetrix.VetrixControl/CurVer")).toString(), kVetrixProgId);
    EXPECT_EQ(classes.value(key + QStringLiteral("/MiscStatus/1")).toString(), QStringLiteral("131473"));
    ASSERT_EQ(unregisterServer(), kVetrixOk);
    classes.sync();
    EXPECT_FALSE(classes.contains(key + QStringLiteral("/InprocServer32")));
    EXPECT_FALSE(classes.contains(QStringLiteral("Vetrix.VetrixControl/CLSID")));
    EXPECT_EQ(classes.value(QStringLiteral("CLSID/{other}/InprocServer32")).toString(),
              QStringLiteral("/elsewhere.so"));
}

}  // namespace
}  // namespace vetrix
