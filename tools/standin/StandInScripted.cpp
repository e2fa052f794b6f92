/*
 * Serves a second route whose JSON replies are looked up by command in a table that tests fill.
 * The table hangs on the server as a named child object, so the route handler and setScriptedReply
 * reach the same one, whichever asks first. A request is logged, then offered to the fault switch,
 * and only then answered from the table.
 */
#include "StandInScripted.h"

#include "StandInServer.h"

#include <QHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QUrlQuery>

namespace {
// The scripts of one server, kept as its child.
class Scripts : public QObject
{
public:
    // The class has no Q_OBJECT macro, so findChild cannot tell it from other children by type;
    // this name is what finds it.
    explicit Scripts(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("standinScripts")); }
    QHash<QString, QByteArray> replies;
};

Scripts* scriptsOf(StandInServer& server)
{
    if (auto* s = server.findChild<Scripts*>(QStringLiteral("standinScripts"), Qt::FindDirectChildrenOnly))
        return s;
    return new Scripts(&server);
}
}

void installScriptedRoutes(StandInServer& server)
{
    Scripts* scripts = scriptsOf(server);
    server.http().route(QStringLiteral("/scripted/index.php"),
                        [&server, scripts](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                            const QString route =
                                request.query().queryItemValue(QStringLiteral("route"), QUrl::FullyDecoded);
                            StandInRequest r;
                            // The last path part is the command: api/user/login2 gives login2.
                            r.command = route.section(QLatin1Char('/'), -1);
                            r.style = QStringLiteral("scripted");
                            r.method = QString::fromLatin1(QMetaEnum::fromType<QHttpServerRequest::Method>()
                                                               .valueToKey(int(request.method())))
                                           .toUpper();
                            r.body = request.body();
                            r.fields = StandInServer::parseForm(r.body);
                            // Logged before the fault check, so a request that is met with a fault
                            // still counts in the log.
                            server.logRequest(r);
                            if (server.answerFault(r.command, responder, request.url()))
                                return;
                            const QByteArray body = scripts->replies.value(r.command, QByteArrayLiteral("{}"));
                            responder.write(body, QByteArrayLiteral("application/json"));
                        });
}

QString scriptedBase(const StandInServer& server)
{
    return server.baseUrl() + QStringLiteral("scripted/index.php?route=api/user/");
}

void setScriptedReply(StandInServer& server, const QString& command, const QByteArray& body)
{
    // A second body for the same command replaces the first and is used from the next request on.
    scriptsOf(server)->replies.insert(command, body);
}
