#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include "kwicoption/CFontManager.h"
#include "platform/ProgramPaths.h"
#include "platform/ui/QueuedAnswers.h"
#include "zenko/app/CMainFrame.h"
#include "zenko/app/CZenkoApp.h"
#include "zenko/app/GridAutomation.h"
#include "zenko/grid/CChildFrameGrid.h"

namespace zenko {
namespace {

const QString kService = QString::fromLatin1(GridAutomation::kService);

// An automation client on a bus connection of its own, so that every call travels through the bus daemon.
class Client {
public:
    explicit Client(const QString& name)
        : name_(name), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {}
    ~Client() { Leave(); }

    // The connection closes once no object refers to it any more.
    void Leave() {
        if (!bus_) return;
        bus_.reset();
        QDBusConnection::disconnectFromBus(name_);
    }

    // Waits for the answer with the event loop running, since the server may live in this very process.
    QDBusMessage Call(const QString& path, const QString& interface, const QString& method) {
        QDBusPendingCallWatcher watcher(
            bus_->asyncCall(QDBusMessage::createMethodCall(kService, path, interface, method)));
        QSignalSpy finished(&watcher, &QDBusPendingCallWatcher::finished);
        if (!watcher.isFinished()) {
            EXPECT_TRUE(finished.wait(10000)) << method.toStdString();
        }
        return watcher.reply();
    }
    QString Create() {
        const QDBusMessage reply =
            Call(QStringLiteral("/"), QStringLiteral("TavikGrid.Factory"), QStringLiteral("CreateInstance"));
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0).value<QDBusObjectPath>().path();
    }
    QDBusMessage Release(const QString& document) {
        return Call(document, QStringLiteral("TavikGrid.Document"), QStringLiteral("Release"));
    }

    // True once the service has an owner on the bus.
    bool WaitForService() {
        QDBusServiceWatcher watcher(kService, *bus_, QDBusServiceWatcher::WatchForRegistration);
        QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);
        return bus_->interface()->isServiceRegistered(kService) || registered.wait(20000);
    }

private:
    QString name_;
    std::optional<QDBusConnection> bus_;
};

// True once the object has been deleted, which closed windows are a little after they close.
bool Gone(const QPointer<CChildFrameGrid>& object) {
    if (!object) return true;
    QSignalSpy destroyed(object.data(), &QObject::destroyed);
    return destroyed.wait(5000) || !object;
}

class GridAutomationTest : public testing::Test {
protected:
    GridAutomationTest()
        : answers_([](const platform::ui::PromptRequest& request) {
              ADD_FAILURE() << "Unexpected prompt: " << request.text.toStdString();
          }) {
        qputenv("XDG_CONFIG_HOME", home_.filePath("config").toUtf8());
    }

    QTemporaryDir home_;
    platform::ui::QueuedAnswers answers_;
};

TEST_F(GridAutomationTest, StartedForAutomationNothingShowsAndClientsGetHiddenGridsUntilTheyLetGo) {
    for (const QString& start : {QStringLiteral("-Automation"), QStringLiteral("/Embedding")}) {
        CZenkoApp app;
        ASSERT_TRUE(app.InitInstance({start}));
        CMainFrame* frame = app.MainFrame();
        EXPECT_FALSE(frame->isVisible());
        EXPECT_TRUE(frame->Children().isEmpty());
        EXPECT_TRUE(frame->Grids().isEmpty());
        ASSERT_TRUE(app.Automation());

        Client client(QStringLiteral("client"));
        const QString first = client.Create();
        const QString second = client.Create();
        EXPECT_NE(first, second);
        ASSERT_EQ(frame->Grids().size(), 2);
        const QPointer<CChildFrameGrid> grids[] = {frame->Grids()[0], frame->Grids()[1]};
        EXPECT_FALSE(grids[0]->isVisible());
        EXPECT_TRUE(frame->Children().isEmpty());
        EXPECT_FALSE(frame->isVisible());

        EXPECT_EQ(client.Release(first).type(), QDBusMessage::ReplyMessage);
        EXPECT_TRUE(Gone(grids[0]));
        EXPECT_EQ(frame->Grids(), QList<CChildFrameGrid*>{grids[1].data()});
        EXPECT_EQ(app.Automation()->HeldDocuments(), 1);
        // A released document is gone from the bus.
        EXPECT_EQ(client.Release(first).type(), QDBusMessage::ErrorMessage);

        // A client that leaves the bus lets go of what it held.
        QSignalSpy released(app.Automation(), &GridAutomation::allReleased);
        client.Leave();
        EXPECT_TRUE(released.wait(5000));
        EXPECT_TRUE(Gone(grids[1]));
        EXPECT_TRUE(frame->Grids().isEmpty());
        app.ExitInstance();
    }
}

TEST_F(GridAutomationTest, AnOrdinaryStartServesTooAndAClosedGridEndsItsHold) {
    CZenkoApp app;
    ASSERT_TRUE(app.InitInstance({}));
    // With no fonts of the user's stored, the lists draw with the built-in ones.
    EXPECT_EQ(kwicoption::GetFontManager().GetFont("KwicColumnPrimary").height, 16);
    EXPECT_EQ(kwicoption::GetFontManager().GetFont("KwicColumnTitle").Face(), "Arial");
    ASSERT_TRUE(app.Automation());
    EXPECT_TRUE(app.MainFrame()->isVisible());
    ASSERT_EQ(app.MainFrame()->Children().size(), 1);

    Client client(QStringLiteral("client"));
    const QString document = client.Create();
    ASSERT_EQ(app.MainFrame()->Grids().size(), 1);
    EXPECT_TRUE(app.MainFrame()->Grids()[0]->isVisible());
    const QPointer<CChildFrameGrid> grid = app.MainFrame()->Grids()[0];
    app.MainFrame()->MdiArea()->activeSubWindow()->close();
    EXPECT_TRUE(Gone(grid));
    EXPECT_EQ(app.Automation()->HeldDocuments(), 0);
    EXPECT_EQ(client.Release(document).type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(app.MainFrame()->Children().size(), 1);
    app.ExitInstance();
}

// The program itself, started for automation, ends when its last client has let go, and not before.
TEST_F(GridAutomationTest, TheProgramLivesAsLongAsItsClientsHoldGrids) {
    QProcess tavik;
    tavik.setProgram(QDir(platform::ProgramFolder()).filePath(QStringLiteral("Tavik")));
    tavik.setArguments({QStringLiteral("-Automation")});
    tavik.start();
    ASSERT_TRUE(tavik.waitForStarted());

    Client releasing(QStringLiteral("releasing"));
    ASSERT_TRUE(releasing.WaitForService());
    const QString held = releasing.Create();
    Client leaving(QStringLiteral("leaving"));
    leaving.Create();

    EXPECT_EQ(releasing.Release(held).type(), QDBusMessage::ReplyMessage);
    // Still there for the other client.
    EXPECT_FALSE(leaving.Create().isEmpty());
    EXPECT_EQ(tavik.state(), QProcess::Running);

    leaving.Leave();
    ASSERT_TRUE(tavik.waitForFinished(10000));
    EXPECT_EQ(tavik.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tavik.exitCode(), 0);
}

}  // namespace
}  // namespace zenko
